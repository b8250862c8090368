#include "ModelsTestTools.h"

#include <Fuzz_Models.hxx>

#include <QDirIterator>

using namespace ModelsTest;

// Every input kept for the models' fuzz targets goes through their checks;
// a failed check aborts the test.
TEST(ModelsFuzzCorpusTest, EveryKeptInputPassesTheChecks)
{
  ensureApp();
  const struct
  {
    const char* Folder;
    void (*Check)(const std::uint8_t*, std::size_t);
  } aTargets[] = {
    { "parse_item", &Fuzz_Models::ParseItem },     { "percent", &Fuzz_Models::PercentForms },
    { "paths", &Fuzz_Models::SchemePrefixes },     { "format_load", &Fuzz_Models::FormatLoad },
    { "host_names", &Fuzz_Models::HostNames },
  };
  for (const auto& aTarget : aTargets)
  {
    int aNbFiles = 0;
    const QString aFolder = QString(ZELVORA_TEST_DATA) + "/corpus/models/" + aTarget.Folder;
    for (QDirIterator anIter(aFolder, QDir::Files); anIter.hasNext();)
    {
      QFile aFile(anIter.next());
      ASSERT_TRUE(aFile.open(QIODevice::ReadOnly)) << aFile.fileName().toStdString();
      const QByteArray aData = aFile.readAll();
      SCOPED_TRACE(aFile.fileName().toStdString());
      aTarget.Check(reinterpret_cast<const std::uint8_t*>(aData.constData()), std::size_t(aData.size()));
      ++aNbFiles;
    }
    EXPECT_GT(aNbFiles, 0) << aTarget.Folder;
  }
}
