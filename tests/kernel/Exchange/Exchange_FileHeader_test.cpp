// Every STEP and IGES writer names the file it writes and dates it in the
// header; SOURCE_DATE_EPOCH fixes the date, so that the same content
// written twice gives the same bytes.
#include "Exchange_TestTools.hxx"
#include "IGESData_TestTools.hxx"

#include <BRepPrimAPI_MakeBox.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_IGESReader.hxx>
#include <Interface_Check.hxx>
#include <OSD_Process.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Writer.hxx>
#include <StepData_StepReader.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace
{
  using Exchange_TestTools::ScopedEpoch;

  //! What a written header says: the file's name and its date.
  struct Stamp
  {
    std::string Name;
    std::string Date;
  };

  //! The header's name and date read back by the STEP reader.
  Stamp stepStamp(const std::string& thePath)
  {
    const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
    if (StepData_StepReader::ReadFile(thePath.c_str(), aModel, new Interface_Check()) != 0)
      return Stamp();
    const StepData_StepModel::Header& aHeader = aModel->HeaderData();
    return { aHeader.Name->ToCString(), aHeader.TimeStamp->ToCString() };
  }

  //! Global fields 4 and 18 read back by the IGES reader.
  Stamp igesStamp(const std::string& thePath)
  {
    const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
    if (!IGESData_IGESReader::ReadFile(thePath.c_str(), aModel))
      return Stamp();
    const IGESData_GlobalSection& aGlobal = aModel->GlobalSection();
    return { aGlobal.FileName().IsNull() ? "" : aGlobal.FileName()->ToCString(),
             aGlobal.Date().IsNull() ? "" : aGlobal.Date()->ToCString() };
  }

  //! The UTC seconds of theDate written in theFormat (six integer fields:
  //! year, month, day, hour, minute, second); -1 when it does not read so.
  long long secondsOf(const std::string& theDate, const char* theFormat)
  {
    std::tm aTime = {};
    int aCount = 0;
    if (std::sscanf(theDate.c_str(), theFormat, &aTime.tm_year, &aTime.tm_mon, &aTime.tm_mday, &aTime.tm_hour,
                    &aTime.tm_min, &aTime.tm_sec, &aCount) != 6 || size_t(aCount) != theDate.size())
      return -1;
    aTime.tm_year -= 1900;
    aTime.tm_mon -= 1;
    return (long long)::timegm(&aTime);
  }

  struct WriterRow
  {
    const char* Name;
    const char* File;
    //! Writes a box to the path; true when written.
    std::function<bool(const std::string&)> Write;
    std::function<Stamp(const std::string&)> Read;
    const char* DateFormat; //!< for secondsOf
  };

  quorvane::handle<TDocStd_Document> boxDocument()
  {
    const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Solid());
    return aDocument;
  }

  const char* const THE_STEP_DATE = "%4d-%2d-%2dT%2d:%2d:%2d%n";
  const char* const THE_IGES_DATE = "%4d%2d%2d.%2d%2d%2d%n";

  const WriterRow THE_WRITERS[] = {
    { "STEP shape", "shape file.stp",
      [](const std::string& thePath) {
        STEPControl_Writer aWriter;
        return aWriter.Transfer(BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Solid(), STEPControl_AsIs) == IFSelect_RetDone
            && aWriter.Write(thePath.c_str()) == IFSelect_RetDone;
      },
      stepStamp, THE_STEP_DATE },
    { "STEP document", "document.step",
      [](const std::string& thePath) {
        STEPCAFControl_Writer aWriter;
        return aWriter.Transfer(boxDocument()) && aWriter.Write(thePath.c_str()) == IFSelect_RetDone;
      },
      stepStamp, THE_STEP_DATE },
    { "IGES shape", "shape.igs",
      [](const std::string& thePath) {
        IGESControl_Writer aWriter;
        return aWriter.AddShape(BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Solid()) && aWriter.Write(thePath.c_str(), false);
      },
      igesStamp, THE_IGES_DATE },
    { "IGES document", "document.iges",
      [](const std::string& thePath) {
        IGESCAFControl_Writer aWriter;
        return aWriter.Transfer(boxDocument()) && aWriter.Write(thePath.c_str(), false);
      },
      igesStamp, THE_IGES_DATE },
  };

  struct EpochRow
  {
    const char* Name;
    const char* Value;      //!< null: not set
    long long FixedSeconds; //!< -1: the clock's
  };

  const EpochRow THE_EPOCHS[] = {
    { "not set", nullptr, -1 },
    { "a plain count", "1700000000", 1700000000 },
    { "the first of 1979", "283996800", 283996800 },
    { "empty", "", -1 },
    { "not a plain count", "17e8", -1 },
    { "negative", "-5", -1 },
    { "followed by a blank", "1700000000 ", -1 },
  };
}

TEST(Exchange_FileHeader, WrittenFilesCarryTheirNameAndDate)
{
  for (const WriterRow& aWriter : THE_WRITERS)
    for (const EpochRow& anEpoch : THE_EPOCHS)
    {
      SCOPED_TRACE(std::string(aWriter.Name) + ", SOURCE_DATE_EPOCH " + anEpoch.Name);
      const ScopedEpoch aScope(anEpoch.Value);
      // The folder is not part of the name.
      const IGESData_TestTools::TempFile aFile(aWriter.File);
      const long long aBefore = (long long)std::time(nullptr);
      ASSERT_TRUE(aWriter.Write(aFile.Path()));
      const long long anAfter = (long long)std::time(nullptr);
      const Stamp aStamp = aWriter.Read(aFile.Path());
      EXPECT_EQ(aFile.Path().substr(aFile.Path().rfind('/') + 1), aStamp.Name);
      const long long aSeconds = secondsOf(aStamp.Date, aWriter.DateFormat);
      ASSERT_GE(aSeconds, 0) << "'" << aStamp.Date << "'";
      if (anEpoch.FixedSeconds >= 0)
        EXPECT_EQ(anEpoch.FixedSeconds, aSeconds);
      else
      {
        EXPECT_GE(aSeconds, aBefore - 1);
        EXPECT_LE(aSeconds, anAfter + 1);
      }
    }
}

// With the date fixed, writing the same content twice gives the same bytes.
TEST(Exchange_FileHeader, FixedDateMakesTheBytesReproducible)
{
  const ScopedEpoch aScope("1700000000");
  for (const WriterRow& aWriter : THE_WRITERS)
  {
    SCOPED_TRACE(aWriter.Name);
    std::string aBytes[2];
    for (std::string& aText : aBytes)
    {
      const IGESData_TestTools::TempFile aFile(aWriter.File);
      ASSERT_TRUE(aWriter.Write(aFile.Path()));
      std::ifstream aStream(aFile.Path(), std::ios::binary);
      std::ostringstream aRead;
      aRead << aStream.rdbuf();
      aText = aRead.str();
    }
    EXPECT_FALSE(aBytes[0].empty());
    EXPECT_EQ(aBytes[0], aBytes[1]);
  }
}
