#include "../Service/Service_TestTools.hxx"

#include <OSD_OpenFile.hxx>
#include <Standard_ProgramError.hxx>
#include <Storage_Data.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Integer.hxx>
#include <TDocStd_Application.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
  //! A small text format for the tests: "ZTEST" then one "entry value" line
  //! per integer below the main label.
  const char* const THE_SIGN = "ZTEST\n";

  class TestWriter : public PCDM_StorageDriver
  {
  public:
    bool IsToFail = false;
    void Write(const quorvane::handle<CDM_Document>& theDocument, Standard_OStream& theStream) override
    {
      theStream << THE_SIGN;
      if (IsToFail)
      {
        SetIsError(Standard_True);
        SetStoreStatus(PCDM_SS_DriverFailure);
        return;
      }
      const quorvane::handle<TDocStd_Document> aDocument = quorvane::handle<TDocStd_Document>::DownCast(theDocument);
      for (TDF_ChildIterator anIter(aDocument->Main(), true); anIter.More(); anIter.Next())
      {
        quorvane::handle<TDataStd_Integer> anInteger;
        if (anIter.Value().FindAttribute(TDataStd_Integer::GetID(), anInteger))
          theStream << TDF_Tool::Entry(anIter.Value()).ToCString() << " " << anInteger->Get() << "\n";
      }
    }
  };

  class TestReader : public PCDM_RetrievalDriver
  {
  public:
    void Read(Standard_IStream& theStream,
              const quorvane::handle<Storage_Data>&,
              const quorvane::handle<CDM_Document>& theDocument,
              const quorvane::handle<CDM_Application>&) override
    {
      std::string aLine;
      if (!std::getline(theStream, aLine) || aLine + "\n" != THE_SIGN)
      {
        SetStatus(PCDM_RS_FormatFailure);
        return;
      }
      const quorvane::handle<TDocStd_Document> aDocument = quorvane::handle<TDocStd_Document>::DownCast(theDocument);
      std::string anEntry;
      int aValue = 0;
      while (theStream >> anEntry)
      {
        if (anEntry == "raise")
          throw Standard_ProgramError("TestReader: raised on purpose");
        if (!(theStream >> aValue))
        {
          SetStatus(PCDM_RS_FormatFailure);
          return;
        }
        TDF_Label aLabel;
        TDF_Tool::Label(aDocument->GetData(), anEntry.c_str(), aLabel, true);
        if (aLabel.IsNull())
        {
          SetStatus(PCDM_RS_FormatFailure);
          return;
        }
        TDataStd_Integer::Set(aLabel, aValue);
      }
    }
    TCollection_AsciiString FormatOfContent(const char* theHead, const Standard_Size theLength) const override
    {
      return std::string(theHead, theLength).rfind(THE_SIGN, 0) == 0 ? TCollection_AsciiString("TestFmt")
                                                                      : TCollection_AsciiString();
    }
  };

  //! Files of one test in a folder of its own: fixed names in the shared
  //! temporary folder were written and read by parallel runs at once.
  struct Files
  {
    ServiceTest::TempDir Dir;
    std::string Folder = Dir.Path();
    std::string path(const std::string& theName) const { return Folder + "/tdocstd_" + theName; }
    void write(const std::string& theName, const std::string& theContent) const
    {
      std::ofstream aStream(path(theName), std::ios::binary);
      aStream << theContent;
    }
    std::string read(const std::string& theName) const
    {
      std::ifstream aStream(path(theName), std::ios::binary);
      std::stringstream aContent;
      aContent << aStream.rdbuf();
      return aContent.str();
    }
  };

  quorvane::handle<TDocStd_Application> makeApplication(quorvane::handle<TestWriter>* theWriter = nullptr)
  {
    quorvane::handle<TDocStd_Application> anApp = new TDocStd_Application();
    quorvane::handle<TestWriter> aWriter = new TestWriter();
    anApp->DefineFormat("TestFmt", "Test document", "ztst", new TestReader(), aWriter);
    anApp->DefineFormat("WriteOnly", "Written, never read", "wo", nullptr, new TestWriter());
    anApp->DefineFormat("Nothing", "No drivers", "none", nullptr, nullptr);
    if (theWriter != nullptr)
      *theWriter = aWriter;
    return anApp;
  }
}

TEST(TDocStd_Application, FormatsAndDocuments)
{
  const quorvane::handle<TDocStd_Application> anApp = makeApplication();
  TColStd_SequenceOfAsciiString aReading, aWriting;
  anApp->ReadingFormats(aReading);
  anApp->WritingFormats(aWriting);
  ASSERT_EQ(aReading.Length(), 1);
  EXPECT_EQ(aReading.First(), TCollection_AsciiString("TestFmt"));
  ASSERT_EQ(aWriting.Length(), 2);
  EXPECT_EQ(aWriting.Last(), TCollection_AsciiString("WriteOnly"));

  quorvane::handle<TDocStd_Document> aFirst, aSecond;
  anApp->NewDocument("TestFmt", aFirst);
  anApp->NewDocument("TestFmt", aSecond);
  ASSERT_FALSE(aFirst.IsNull());
  EXPECT_EQ(anApp->NbDocuments(), 2);
  EXPECT_EQ(aFirst->Application(), anApp);
  EXPECT_TRUE(anApp->CanClose(aFirst));

  aFirst->SetUndoLimit(10);
  aFirst->OpenCommand();
  anApp->Close(aFirst);
  EXPECT_FALSE(aFirst->IsOpened());
  EXPECT_FALSE(aFirst->HasOpenCommand()) << "closing aborts the open command";
  EXPECT_EQ(anApp->NbDocuments(), 1);
  quorvane::handle<TDocStd_Document> aLeft;
  anApp->GetDocument(1, aLeft);
  EXPECT_EQ(aLeft, aSecond);
  anApp->Close(aFirst);
  EXPECT_EQ(anApp->NbDocuments(), 1) << "closing twice does nothing";
}

TEST(TDocStd_Application, OpenStatuses)
{
  const Files aFiles;
  aFiles.write("garbage.bin", "\x01\x02 not a document");
  aFiles.write("garbage.ztst", "\x01\x02 not a document");
  aFiles.write("readless.wo", "whatever");
  aFiles.write("broken.any", std::string(THE_SIGN) + "0:1:1 notanumber\n");
  aFiles.write("raising.any", std::string(THE_SIGN) + "raise\n");
  aFiles.write("badentry.any", std::string(THE_SIGN) + "1:2 5\n");

  struct Case
  {
    const char*       Name;
    std::string       Path;
    PCDM_ReaderStatus Expected;
  };
  const Case THE_CASES[] = {
    {"missing file", aFiles.path("missing.ztst"), PCDM_RS_OpenError},
    {"folder", aFiles.Folder, PCDM_RS_OpenError},
    {"unknown content and extension", aFiles.path("garbage.bin"), PCDM_RS_UnrecognizedFileFormat},
    {"known extension, wrong content", aFiles.path("garbage.ztst"), PCDM_RS_FormatFailure},
    {"format without reader", aFiles.path("readless.wo"), PCDM_RS_NoDriver},
    {"broken content found by sign", aFiles.path("broken.any"), PCDM_RS_FormatFailure},
    {"reader raising", aFiles.path("raising.any"), PCDM_RS_ReaderException},
    {"bad entry", aFiles.path("badentry.any"), PCDM_RS_FormatFailure},
  };
  const quorvane::handle<TDocStd_Application> anApp = makeApplication();
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<TDocStd_Document> aDocument;
    EXPECT_EQ(anApp->Open(TCollection_ExtendedString(aCase.Path.c_str()), aDocument), aCase.Expected);
    EXPECT_TRUE(aDocument.IsNull());
  }
  EXPECT_EQ(anApp->NbDocuments(), 0);
  EXPECT_EQ(static_cast<int>(PCDM_RS_UnrecognizedFileFormat), 12);
  EXPECT_EQ(static_cast<int>(PCDM_RS_NoModel), 21);
}

TEST(TDocStd_Application, SaveAndOpenAgain)
{
  const Files aFiles;
  quorvane::handle<TestWriter> aWriter;
  const quorvane::handle<TDocStd_Application> anApp = makeApplication(&aWriter);
  quorvane::handle<TDocStd_Document> aDocument;
  anApp->NewDocument("TestFmt", aDocument);
  TDataStd_Integer::Set(aDocument->Main().FindChild(1).FindChild(2), 12);
  TDataStd_Integer::Set(aDocument->Main().FindChild(4), -4);

  // Found by content although the extension says nothing.
  const TCollection_ExtendedString aPath(aFiles.path("saved.any").c_str());
  TCollection_ExtendedString aMessage("stale");
  ASSERT_EQ(anApp->SaveAs(aDocument, aPath, aMessage), PCDM_SS_OK);
  EXPECT_EQ(aMessage.Length(), 0);
  EXPECT_TRUE(aDocument->IsSaved());
  EXPECT_EQ(TCollection_AsciiString(aDocument->GetName()), TCollection_AsciiString("tdocstd_saved.any"));

  quorvane::handle<TDocStd_Document> anOpened;
  ASSERT_EQ(anApp->Open(aPath, anOpened), PCDM_RS_OK);
  EXPECT_EQ(TCollection_AsciiString(anOpened->StorageFormat()), TCollection_AsciiString("TestFmt"));
  EXPECT_TRUE(anOpened->IsSaved());
  EXPECT_FALSE(anOpened->IsModified());
  quorvane::handle<TDataStd_Integer> anInteger;
  ASSERT_TRUE(anOpened->Main().FindChild(1).FindChild(2).FindAttribute(TDataStd_Integer::GetID(), anInteger));
  EXPECT_EQ(anInteger->Get(), 12);
  EXPECT_EQ(anApp->NbDocuments(), 2);

  // A failing writer leaves the file as it was, and says why.
  const std::string aBefore = aFiles.read("saved.any");
  aWriter->IsToFail = true;
  EXPECT_EQ(anApp->SaveAs(aDocument, aPath, aMessage), PCDM_SS_DriverFailure);
  EXPECT_GT(aMessage.Length(), 0);
  EXPECT_EQ(aFiles.read("saved.any"), aBefore);
  std::ifstream aPart(aFiles.path("saved.any.part"));
  EXPECT_FALSE(aPart.is_open()) << "the temporary file is removed";
  aWriter->IsToFail = false;

  // No writer for the format, no folder, no path yet.
  quorvane::handle<TDocStd_Document> aSilent;
  anApp->NewDocument("Nothing", aSilent);
  EXPECT_EQ(anApp->SaveAs(aSilent, aPath, aMessage), PCDM_SS_UnrecognizedFormat);
  EXPECT_GT(aMessage.Length(), 0);
  EXPECT_EQ(anApp->SaveAs(aDocument, TCollection_ExtendedString((aFiles.Folder + "/no/such/folder/x.any").c_str())),
            PCDM_SS_WriteFailure);
  EXPECT_EQ(anApp->Save(aSilent), PCDM_SS_Failure);
  EXPECT_EQ(anApp->SaveAs(quorvane::handle<TDocStd_Document>(), aPath), PCDM_SS_Doc_IsNull);
  EXPECT_EQ(anApp->Save(aDocument), PCDM_SS_OK) << "again at its path";
}

TEST(TDocStd_Application, OpenFromStreams)
{
  const quorvane::handle<TDocStd_Application> anApp = makeApplication();
  quorvane::handle<TDocStd_Document> aDocument;
  anApp->NewDocument("TestFmt", aDocument);
  TDataStd_Integer::Set(aDocument->Main().FindChild(3), 33);
  std::ostringstream anOut;
  ASSERT_EQ(anApp->SaveAs(aDocument, anOut), PCDM_SS_OK);
  EXPECT_FALSE(aDocument->IsSaved()) << "a stream gives no path";

  std::istringstream anIn(anOut.str());
  quorvane::handle<TDocStd_Document> anOpened;
  ASSERT_EQ(anApp->Open(anIn, anOpened), PCDM_RS_OK);
  EXPECT_TRUE(anOpened->Main().FindChild(3, false).IsAttribute(TDataStd_Integer::GetID()));

  // A stream that cannot seek back still reaches the reader whole.
  class OneWayBuffer : public std::stringbuf
  {
  public:
    explicit OneWayBuffer(const std::string& theText) : std::stringbuf(theText) {}
  protected:
    pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override { return pos_type(-1); }
    pos_type seekpos(pos_type, std::ios_base::openmode) override { return pos_type(-1); }
  };
  std::string aLong = anOut.str();
  for (int aTag = 10; aTag < 400; ++aTag)
    aLong += "0:1:" + std::to_string(aTag) + " " + std::to_string(aTag) + "\n";
  OneWayBuffer aBuffer(aLong);
  std::istream aOneWay(&aBuffer);
  ASSERT_EQ(anApp->Open(aOneWay, anOpened), PCDM_RS_OK);
  quorvane::handle<TDataStd_Integer> anInteger;
  ASSERT_TRUE(anOpened->Main().FindChild(399, false).FindAttribute(TDataStd_Integer::GetID(), anInteger));
  EXPECT_EQ(anInteger->Get(), 399);

  std::istringstream anEmpty("");
  EXPECT_EQ(anApp->Open(anEmpty, anOpened), PCDM_RS_UnrecognizedFileFormat) << "no extension to fall back on";
}
