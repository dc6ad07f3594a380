// The table of windows and their help pages.
#include "app/help/help_topics.h"

namespace etiqora::app {

namespace {

struct HelpTopic {
    const char* form;  // the window's objectName
    const char* topic; // the page "html/<topic>.htm" of the help folder
};

// The numbered topics are the dialogs' help contexts; the windows after them have pages of their own
// or share the page of the window they belong to.
constexpr HelpTopic Topics[] = {
    {"SetupDlg", "IDH119_LabelSetupDlg"},
    {"ObjListDlg", "IDH120_FGFDlg"},
    {"PrinterTreeDlg", "IDH120_FGFDlg"},
    {"AlignDlg", "IDH121_AlignDlg"},
    {"FigListDlg", "IDH122_ObjectsDlg"},
    {"TestPrintDlg", "IDH123_TestPrintDlg"},
    {"WPrintDlg", "IDH124_PrintDlg"},
    {"VarCntDlg", "IDH125_DefVarsDlg"},
    {"NewVarDlg", "IDH126_UpdVarsDlg"},
    {"SettingsDlg", "IDH127_SettingsDlg"},
    {"FilesDlg", "IDH128_FilesDlg"},
    {"TextDlg", "IDH129_TextDlg"},
    {"BarcodeDlg", "IDH130_BarcodeDlg"},
    {"BarDlg", "IDH131_RectangleDlg"},
    {"LineDlg", "IDH132_LineDlg"},
    {"BoxDlg", "IDH133_BoxDlg"},
    {"PictureDlg", "IDH134_PictureDlg"},
    {"ColorToBW", "IDH135_ColorToBW"},
    {"TtfDlg", "IDH136_TrueTypeDlg"},
    {"FPreviewDlg", "IDH136_TrueTypeDlg"},
    {"FontsDlg", "IDH153_NewFontDlg"},
    {"ViaDrvDlg", "IDH159_PrintViaDrv"},
    {"CharsDlg", "IDH160_Charset"},
    {"Pdf417Dlg", "IDH161_PDF417"},
    {"QrDlg", "IDH162_QRCode"},
    {"AztecDlg", "IDH163_Aztec"},
    {"DataMatrixDlg", "IDH164_DataMatrix"},
    {"RoundBoxDlg", "IDH165_RoundBoxDlg"},
    {"EllipseDlg", "IDH166_EllipseDlg"},
    {"TextTTDlg", "IDH167_TextTtfDlg"},
    {"FontFromDlg", "IDH153_NewFontDlg"},
    {"FontFileDlg", "IDH153_NewFontDlg"},
    {"PrintPreviewDlg", "IDH159_PrintViaDrv"},
    {"SetupLAN", "IDH127_SettingsDlg"},
    {"StoreAsDlg", "IDH128_FilesDlg"},
    {"ContPrintDlg", "ContPrintDlg"},
    {"TerminalDlg", "TerminalDlg"},
    {"AboutDlg", "AboutDlg"},
    {"LicenseForm", "AboutDlg"},
};

} // namespace

QString helpTopicOf(const QString& formName) {
    for (const HelpTopic& t : Topics)
        if (formName == QLatin1String(t.form)) return QString::fromLatin1(t.topic);
    return {};
}

QStringList helpTopicNames() {
    QStringList names;
    for (const HelpTopic& t : Topics)
        if (!names.contains(QLatin1String(t.topic))) names << QString::fromLatin1(t.topic);
    return names;
}

} // namespace etiqora::app
