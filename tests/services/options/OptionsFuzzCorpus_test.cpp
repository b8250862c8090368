#include <Fuzz_Options.hxx>

#include <QDirIterator>

#include <gtest/gtest.h>

// Every input kept for the options' fuzz target goes through its checks; a
// failed check aborts the test.
TEST(OptionsFuzzCorpusTest, EveryKeptSettingsFileGivesRowsOfTheirKindAndRange)
{
  int aNbFiles = 0;
  for (QDirIterator anIter(QString(ZELVORA_TEST_DATA) + "/corpus/options_settings", QDir::Files); anIter.hasNext();)
  {
    QFile aFile(anIter.next());
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly)) << aFile.fileName().toStdString();
    const QByteArray aData = aFile.readAll();
    SCOPED_TRACE(aFile.fileName().toStdString());
    Fuzz_Options::SettingsBytes(reinterpret_cast<const std::uint8_t*>(aData.constData()), std::size_t(aData.size()));
    ++aNbFiles;
  }
  EXPECT_GT(aNbFiles, 0);
}

TEST(OptionsFuzzCorpusTest, EveryKeptVersionTextPacksAndParsesBack)
{
  int aNbFiles = 0;
  for (QDirIterator anIter(QString(ZELVORA_TEST_DATA) + "/corpus/options_version", QDir::Files); anIter.hasNext();)
  {
    QFile aFile(anIter.next());
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly)) << aFile.fileName().toStdString();
    const QByteArray aData = aFile.readAll();
    SCOPED_TRACE(aFile.fileName().toStdString());
    Fuzz_Options::VersionText(reinterpret_cast<const std::uint8_t*>(aData.constData()), std::size_t(aData.size()));
    ++aNbFiles;
  }
  EXPECT_GT(aNbFiles, 0);
}

TEST(OptionsFuzzCorpusTest, EveryKeptTranslationFileEndsOnItsLanguageOrEnglish)
{
  int aNbFiles = 0;
  for (QDirIterator anIter(QString(ZELVORA_TEST_DATA) + "/corpus/options_translation", QDir::Files); anIter.hasNext();)
  {
    QFile aFile(anIter.next());
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly)) << aFile.fileName().toStdString();
    const QByteArray aData = aFile.readAll();
    SCOPED_TRACE(aFile.fileName().toStdString());
    Fuzz_Options::TranslationBytes(reinterpret_cast<const std::uint8_t*>(aData.constData()), std::size_t(aData.size()));
    ++aNbFiles;
  }
  EXPECT_GT(aNbFiles, 0);
}
