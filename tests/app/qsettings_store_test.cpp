// The Qt settings store keeps texts as Unicode: a folder name outside Latin-1 survives load and save.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "app/shell/qsettings_store.h"

using namespace etiqora;

TEST(QSettingsStore, FolderNamesKeepEveryCharacter) {
    QTemporaryDir dir;
    QString ini = dir.filePath("settings.ini");
    const QString folder = QString::fromUtf8("C:/Users/\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD/\xE6\xA0\x87\xE7\xAD\xBE");
    app::QSettingsStore store(ini);
    saveSettings(store, Settings{}); // every value present, so reading goes on to the texts
    {
        QSettings seed(ini, QSettings::IniFormat);
        seed.setValue("WorkDirectory", folder);
        seed.setValue("DateFormat", QString::fromUtf8("DD\xC3\xA9MN"));
    }
    Settings s;
    loadSettings(store, s, "/default");
    EXPECT_EQ(QString::fromStdString(s.WorkDirectory), folder);
    EXPECT_EQ(s.label.DateFormat, "DD\xE9MN");

    s.OutputDirectory = s.WorkDirectory;
    saveSettings(store, s);
    QSettings saved(ini, QSettings::IniFormat);
    EXPECT_EQ(saved.value("WorkDirectory").toString(), folder);
    EXPECT_EQ(saved.value("OutputDirectory").toString(), folder);
    EXPECT_EQ(saved.value("DateFormat").toString(), QString::fromUtf8("DD\xC3\xA9MN"));
}
