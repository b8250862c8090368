#include <OptionListModelGeneral.h>
#include <OptionListModelImportExport.h>
#include <OptionListModelVisualization.h>

#include "OptionPageTestTools.h"

#include <QProcess>

namespace
{
  class OptionPagesSettingsFileTest : public OptionTest::SettingsFixture
  {
  };

  //! theIni as Python's configparser reads it: "key=value" lines, keys of
  //! sections other than [General] behind "<section>/".
  QMap<QString, QString> readWithConfigParser(const QString& theIni)
  {
    const char* THE_SCRIPT = R"(
import configparser, sys
parser = configparser.ConfigParser(interpolation=None, strict=True)
parser.optionxform = str
with open(sys.argv[1], encoding='utf-8') as f:
    parser.read_file(f)
for section in parser.sections():
    for key, value in parser[section].items():
        print(('' if section == 'General' else section + '/') + key + '=' + value)
)";
    QProcess aPython;
    aPython.start("python3", {"-c", THE_SCRIPT, theIni});
    aPython.waitForFinished(60000);
    EXPECT_EQ(aPython.exitCode(), 0) << aPython.readAllStandardError().toStdString();
    QMap<QString, QString> aValues;
    for (const QString& aLine : QString::fromUtf8(aPython.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    {
      aValues.insert(aLine.section('=', 0, 0), aLine.section('=', 1));
    }
    return aValues;
  }
}

TEST_F(OptionPagesSettingsFileTest, AnIndependentReaderSeesWhatThePagesWrote)
{
  openSettings(QByteArray());
  std::unique_ptr<OptionListModelImportExport> anExchange = watched(new OptionListModelImportExport(mySettings.get()));
  std::unique_ptr<OptionListModelGeneral> aGeneral = watched(new OptionListModelGeneral(mySettings.get(), nullptr, nullptr));
  std::unique_ptr<OptionListModelVisualization> aVis = watched(new OptionListModelVisualization(mySettings.get()));
  struct Change
  {
    OptionListModel* Page;
    const char* Id;
    QVariant Value;
    const char* Text; // as the file holds it
  };
  const Change THE_CHANGES[] = {
    {anExchange.get(), "write.ply.mode", 1, "1"},
    {anExchange.get(), "read.stl.smoothangle2", 0, "0"},
    {anExchange.get(), "write.dxf.acis.mode", true, "true"},
    {aGeneral.get(), "orbitAccel", 450, "450"},
    {aGeneral.get(), "toInvertPitch", false, "false"},
    {aVis.get(), "directionalLightTheta", -90, "-90"},
    {aVis.get(), "materials", 25, "25"},
  };
  for (const Change& aChange : THE_CHANGES)
  {
    ASSERT_TRUE(aChange.Page->setOptionValue(QString(aChange.Id), aChange.Value)) << aChange.Id;
  }
  mySettings->setArray(PersistentSettings::Storage_Local, {"/tmp/a b.stl", "/tmp/c=d.obj"}, "recent");
  mySettings->sync();

  const QMap<QString, QString> aRead = readWithConfigParser(iniPath());
  for (const Change& aChange : THE_CHANGES)
  {
    EXPECT_EQ(aRead.value(aChange.Id), aChange.Text) << aChange.Id;
  }
  // the array in a section of its name: "<n>\<name>" from 1, then "size"
  EXPECT_EQ(aRead.value("recent/size"), "2");
  EXPECT_EQ(aRead.value("recent/1\\recent"), "/tmp/a b.stl");
  // a text holding '=' is written in quotes, which a plain INI reader keeps
  EXPECT_EQ(aRead.value("recent/2\\recent"), "\"/tmp/c=d.obj\"");
  // building over empty settings writes nothing of its own
  EXPECT_EQ(aRead.size(), int(std::size(THE_CHANGES)) + 3);
}
