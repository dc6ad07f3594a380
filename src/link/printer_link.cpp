// The connection to the printer.
#include "link/printer_link.h"
