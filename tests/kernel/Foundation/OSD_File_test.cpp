#include "OSD_TestFolder.hxx"

#include <OSD_Directory.hxx>
#include <OSD_File.hxx>
#include <OSD_OSDError.hxx>
#include <OSD_OpenFile.hxx>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
  class OSD_FileTest : public OSD_TestFolder
  {
  };

  const char* THE_UTF8_NAME = "donn\xC3\xA9\x65s_\xC3\xA9t\xC3\xA9_\xE6\xA8\xA1\xE5\x9E\x8B.bin"; // données_été_模型.bin
}

TEST_F(OSD_FileTest, RoundTripWithNonAsciiNameCopyMoveRemove)
{
  const std::string aPathText = myFolder + THE_UTF8_NAME;
  const OSD_Path aPath(aPathText.c_str());
  EXPECT_STREQ(aPath.Extension().ToCString(), ".bin");

  // Binary content with zero bytes and a line structure.
  std::string aData = "first line\nsecond\n";
  aData.push_back('\0');
  aData += "\xFF\xFEtail without feed";

  {
    OSD_File aFile(aPath);
    EXPECT_FALSE(aFile.Exists());
    aFile.Build(OSD_WriteOnly, OSD_Protection());
    ASSERT_FALSE(aFile.Failed()) << aFile.ErrorInfo().Message().ToCString();
    EXPECT_TRUE(aFile.IsOpen());
    EXPECT_FALSE(aFile.IsReadable());
    aFile.Write(Standard_Address(aData.data()), Standard_Integer(aData.size()));
    ASSERT_FALSE(aFile.Failed());
    aFile.Close();
    EXPECT_FALSE(aFile.IsOpen());
  }

  // The name reached the file system as UTF-8 bytes.
  struct stat aStat;
  ASSERT_EQ(::stat(aPathText.c_str(), &aStat), 0);
  EXPECT_EQ(size_t(aStat.st_size), aData.size());

  OSD_File aFile(aPath);
  EXPECT_TRUE(aFile.Exists());
  EXPECT_EQ(aFile.KindOfFile(), OSD_FILE);
  EXPECT_EQ(aFile.Size(), aData.size());
  aFile.Open(OSD_ReadOnly, OSD_Protection());
  ASSERT_FALSE(aFile.Failed());
  char aBuffer[256] = { 0 };
  Standard_Integer aNbRead = 0;
  aFile.Read(aBuffer, 255, aNbRead);
  EXPECT_EQ(std::string(aBuffer, size_t(aNbRead)), aData);
  EXPECT_TRUE(aFile.IsAtEnd());

  aFile.Rewind();
  TCollection_AsciiString aLine;
  aFile.ReadLine(aLine, 1000, aNbRead);
  EXPECT_STREQ(aLine.ToCString(), "first line");
  EXPECT_EQ(aNbRead, 11);
  aFile.ReadLine(aLine, 3, aNbRead);
  EXPECT_STREQ(aLine.ToCString(), "sec") << "the byte limit cuts the line";
  aFile.ReadLine(aLine, 1000, aNbRead);
  EXPECT_STREQ(aLine.ToCString(), "ond");
  aFile.Seek(-4, OSD_FromEnd);
  aFile.Read(aLine, 100);
  EXPECT_STREQ(aLine.ToCString(), "feed");
  aFile.Close();

  // Copy, then move the copy to another non-ASCII name.
  const OSD_Path aCopyPath((myFolder + "copie_\xC3\xA7.bin").c_str());
  aFile.Copy(aCopyPath);
  ASSERT_FALSE(aFile.Failed()) << aFile.ErrorInfo().Message().ToCString();
  OSD_File aCopy(aCopyPath);
  EXPECT_EQ(aCopy.Size(), aData.size());
  const OSD_Path aMovedPath((myFolder + "d\xC3\xA9plac\xC3\xA9.bin").c_str());
  aCopy.Move(aMovedPath);
  ASSERT_FALSE(aCopy.Failed());
  EXPECT_TRUE(aCopy.Exists()) << "the node follows its file";
  EXPECT_FALSE(OSD_File(aCopyPath).Exists());

  std::ifstream aMoved((myFolder + "d\xC3\xA9plac\xC3\xA9.bin").c_str(), std::ios::binary);
  std::stringstream aMovedData;
  aMovedData << aMoved.rdbuf();
  EXPECT_EQ(aMovedData.str(), aData);

  aCopy.Remove();
  EXPECT_FALSE(aCopy.Failed());
  EXPECT_FALSE(aCopy.Exists());
  aFile.Remove();
  EXPECT_FALSE(aFile.Exists());
}

TEST_F(OSD_FileTest, FailuresAreReportedNotFatal)
{
  struct Row
  {
    const char* Name;
    int ExpectedErrno;
    void (*Action)(OSD_File& theFile, const std::string& theFolder);
  };
  const Row aRows[] = {
    { "open_missing", ENOENT, [](OSD_File& theFile, const std::string& theFolder) {
        theFile.SetPath(OSD_Path((theFolder + "missing.txt").c_str()));
        theFile.Open(OSD_ReadOnly, OSD_Protection()); } },
    { "read_closed", EBADF, [](OSD_File& theFile, const std::string&) {
        Standard_Integer aNb = 0;
        char aBuf[4];
        theFile.Read(aBuf, 4, aNb); } },
    { "write_read_only", EBADF, [](OSD_File& theFile, const std::string& theFolder) {
        theFile.SetPath(OSD_Path((theFolder + "ro.txt").c_str()));
        theFile.Build(OSD_WriteOnly, OSD_Protection());
        theFile.Close();
        theFile.Open(OSD_ReadOnly, OSD_Protection());
        theFile.Write(TCollection_AsciiString("abc"), 3); } },
    { "write_beyond_buffer", EINVAL, [](OSD_File& theFile, const std::string& theFolder) {
        theFile.SetPath(OSD_Path((theFolder + "w.txt").c_str()));
        theFile.Build(OSD_WriteOnly, OSD_Protection());
        theFile.Write(TCollection_AsciiString("abc"), 10); } },
    { "open_folder", EISDIR, [](OSD_File& theFile, const std::string& theFolder) {
        theFile.SetPath(OSD_Path(theFolder.c_str()));
        theFile.Open(OSD_ReadOnly, OSD_Protection()); } },
    { "remove_missing", ENOENT, [](OSD_File& theFile, const std::string& theFolder) {
        theFile.SetPath(OSD_Path((theFolder + "none").c_str()));
        theFile.Remove(); } },
    { "copy_onto_itself", EINVAL, [](OSD_File& theFile, const std::string& theFolder) {
        const OSD_Path aPath((theFolder + "self.txt").c_str());
        theFile.SetPath(aPath);
        theFile.Build(OSD_WriteOnly, OSD_Protection());
        theFile.Write(TCollection_AsciiString("keep"), 4);
        theFile.Close();
        theFile.Copy(aPath); } },
  };
  for (const Row& aRow : aRows)
  {
    OSD_File aFile;
    aRow.Action(aFile, myFolder);
    EXPECT_TRUE(aFile.Failed()) << aRow.Name;
    EXPECT_EQ(aFile.Error(), aRow.ExpectedErrno) << aRow.Name << ": " << aFile.ErrorInfo().Message().ToCString();
    EXPECT_THROW(aFile.Perror(), OSD_OSDError) << aRow.Name;
  }
  // Copying onto itself left the content alone.
  OSD_File aSelf(OSD_Path((myFolder + "self.txt").c_str()));
  EXPECT_EQ(aSelf.Size(), Standard_Size(4));
}

TEST_F(OSD_FileTest, KindOfFileAndFolders)
{
  const OSD_Path aNested((myFolder + "a/b/c/").c_str());
  OSD_Directory aDir(aNested);
  aDir.Build(OSD_Protection());
  ASSERT_FALSE(aDir.Failed()) << aDir.ErrorInfo().Message().ToCString();
  aDir.Build(OSD_Protection());
  EXPECT_FALSE(aDir.Failed()) << "an existing folder is fine";
  EXPECT_TRUE(aDir.Exists());

  EXPECT_EQ(OSD_File(aNested).KindOfFile(), OSD_DIRECTORY);
  EXPECT_EQ(OSD_File(OSD_Path((myFolder + "nothing").c_str())).KindOfFile(), OSD_UNKNOWN);
  ASSERT_EQ(::symlink("missing-target", (myFolder + "dangling").c_str()), 0);
  OSD_File aDangling(OSD_Path((myFolder + "dangling").c_str()));
  EXPECT_EQ(aDangling.KindOfFile(), OSD_LINK);
  EXPECT_TRUE(aDangling.Exists());
  aDangling.Remove();
  EXPECT_FALSE(aDangling.Failed());
  EXPECT_FALSE(aDangling.Exists());

  // A file where a folder should go.
  OSD_File aBlocker(OSD_Path((myFolder + "blocker").c_str()));
  aBlocker.Build(OSD_WriteOnly, OSD_Protection());
  aBlocker.Close();
  OSD_Directory aBlocked(OSD_Path((myFolder + "blocker/sub").c_str()));
  aBlocked.Build(OSD_Protection());
  EXPECT_TRUE(aBlocked.Failed());

  // Protection round trip through the file mode.
  aBlocker.SetProtection(OSD_Protection(OSD_RWXD, OSD_RW, OSD_R, OSD_None));
  EXPECT_FALSE(aBlocker.Failed());
  const OSD_Protection aProt = aBlocker.Protection();
  EXPECT_EQ(aProt.Internal(), 0640);
  EXPECT_FALSE(aBlocker.IsExecutable());
}

TEST_F(OSD_FileTest, TemporaryFileIsRemovedOnClose)
{
  OSD_File aTemp;
  aTemp.BuildTemporary();
  ASSERT_FALSE(aTemp.Failed());
  EXPECT_TRUE(aTemp.IsOpen());
  aTemp.Write(TCollection_AsciiString("scratch"), 7);
  aTemp.Rewind();
  TCollection_AsciiString aBack;
  aTemp.Read(aBack, 100);
  EXPECT_STREQ(aBack.ToCString(), "scratch");
  EXPECT_TRUE(aTemp.Exists());
  aTemp.Close();
  EXPECT_FALSE(aTemp.Exists());
}

TEST_F(OSD_FileTest, OpenFileAndStreamsTakeUtf8AndUtf16Names)
{
  const std::string aUtf8 = myFolder + THE_UTF8_NAME;
  const TCollection_ExtendedString aWide(aUtf8.c_str(), Standard_True);
  ASSERT_LT(aWide.Length(), Standard_Integer(aUtf8.size())) << "the name must hold multi-byte characters";

  FILE* aFile = OSD_OpenFile(aWide, "wb");
  ASSERT_NE(aFile, nullptr);
  std::fputs("via FILE", aFile);
  std::fclose(aFile);
  EXPECT_NE(OSD_FileStatCTime(aUtf8.c_str()), Standard_Time(0));

  std::ifstream anIn;
  OSD_OpenStream(anIn, aWide, std::ios::in | std::ios::binary);
  ASSERT_TRUE(anIn.is_open());
  std::string aText;
  std::getline(anIn, aText);
  EXPECT_EQ(aText, "via FILE");

  std::ofstream anOut;
  OSD_OpenStream(anOut, TCollection_AsciiString(aUtf8.c_str()), std::ios::out | std::ios::app);
  ASSERT_TRUE(anOut.is_open());
  anOut << " and stream";
  anOut.close();

  std::filebuf aBuf;
  OSD_OpenStream(aBuf, aUtf8.c_str(), std::ios::in);
  ASSERT_TRUE(aBuf.is_open());
  std::istream aBufStream(&aBuf);
  std::getline(aBufStream, aText);
  EXPECT_EQ(aText, "via FILE and stream");

  EXPECT_EQ(OSD_OpenFile((myFolder + "missing/x").c_str(), "rb"), nullptr);
  EXPECT_EQ(OSD_OpenFile("", "rb"), nullptr);
  EXPECT_EQ(OSD_OpenFile(static_cast<const char*>(nullptr), "rb"), nullptr);
}
