// Which help page each window opens: the form names and their help topics.
#pragma once

#include <QString>
#include <QStringList>

namespace etiqora::app {

// The topic of a window, or an empty string when the window has none.
QString helpTopicOf(const QString& formName);
// Every topic once, in the order of the table.
QStringList helpTopicNames();

} // namespace etiqora::app
