// The names by which a desktop finds the program: its desktop entry, its software-centre
// metadata, its icon and its command, each naming the program as the others do. A launcher, a
// software centre and the task bar each read another of these files, and one name changed in one
// of them parts the program from its entry, its icon or its description.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <string>

namespace {

// The keys of the [Desktop Entry] group.
std::map<std::string, std::string> DesktopEntry(const QString& path) {
    QFile file(path);
    std::map<std::string, std::string> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
        } else if (inEntry && line.contains(QLatin1Char('='))) {
            keys[line.section(QLatin1Char('='), 0, 0).trimmed().toStdString()] =
                line.section(QLatin1Char('='), 1).trimmed().toStdString();
        }
    }
    return keys;
}

// The text of each element of the metainfo, by its name and, where it has one, its type
// ("launchable desktop-id"); the first of each.
std::map<std::string, std::string> Metainfo(const QString& path) {
    QFile file(path);
    std::map<std::string, std::string> texts;
    if (!file.open(QIODevice::ReadOnly)) return texts;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        std::string key = xml.name().toString().toStdString();
        const QString type = xml.attributes().value(QStringLiteral("type")).toString();
        if (!type.isEmpty()) key.append(1, ' ').append(type.toStdString());
        if (xml.name() == QStringLiteral("component") || xml.name() == QStringLiteral("provides") ||
            xml.name() == QStringLiteral("screenshots") ||
            xml.name() == QStringLiteral("screenshot"))
            continue;
        const std::string text =
            xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toStdString();
        texts.emplace(key, text);
    }
    return texts;
}

std::string FileName(const char* path) {
    return QFileInfo(QString::fromUtf8(path)).fileName().toStdString();
}
std::string BaseName(const char* path) {
    return QFileInfo(QString::fromUtf8(path)).completeBaseName().toStdString();
}

TEST(DesktopNames, EveryFileNamesTheProgramAsTheOthersDo) {
    auto entry = DesktopEntry(QStringLiteral(HUEVANE_DESKTOP_ENTRY));
    auto metainfo = Metainfo(QStringLiteral(HUEVANE_METAINFO));
    ASSERT_FALSE(entry.empty()) << HUEVANE_DESKTOP_ENTRY;
    ASSERT_FALSE(metainfo.empty()) << HUEVANE_METAINFO;
    // The program's name as its window and the application call it.
    const std::string name = "Huevane";
    const std::string command = HUEVANE_COMMAND;
    const std::string entryFile = FileName(HUEVANE_DESKTOP_ENTRY);
    struct Row {
        const char* what;
        std::string named;
        std::string expected;
    };
    const Row rows[] = {
        {"the desktop entry's Name", entry["Name"], name},
        {"the metainfo's name", metainfo["name"], name},
        {"the desktop entry's Exec", entry["Exec"], command},
        {"the metainfo's binary", metainfo["binary"], command},
        {"the desktop entry's file", entryFile, HUEVANE_COMMAND ".desktop"},
        {"the metainfo's launchable", metainfo["launchable desktop-id"], entryFile},
        {"the desktop entry's Icon", entry["Icon"], command},
        {"the scalable icon's file", BaseName(HUEVANE_ICON_SVG), entry["Icon"]},
        {"the 32 px picture's file", BaseName(HUEVANE_ICON_XPM), entry["Icon"]},
        {"the desktop entry's Comment", entry["Comment"], metainfo["summary"]},
    };
    for (const Row& row : rows) EXPECT_EQ(row.named, row.expected) << row.what;
}

}  // namespace
