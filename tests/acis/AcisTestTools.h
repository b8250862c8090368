#ifndef AcisTestTools_HeaderFile
#define AcisTestTools_HeaderFile

#include <AcisData_AcisModel.h>
#include <AcisEnt_UnrecognObj.h>

#include <Message_Printer.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

//! Helpers of the ACIS tests: sample files, SAB bytes, reads and writes.
namespace AcisTest
{
  //! Keeps the texts sent to a messenger it is added to.
  class Recorder : public Message_Printer
  {
  public:
    Recorder() { SetTraceLevel(Message_Trace); }
    std::vector<std::string> Texts;

    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString& theText, const Message_Gravity, const Standard_Boolean) const override
    {
      const_cast<Recorder*>(this)->Texts.push_back(TCollection_AsciiString(theText).ToCString());
    }
  };

  //! Runs tests/tools/acis_judge.py with theArguments through the python
  //! that has ezdxf; its exit status, its output in theOutput.
  inline int Judge(const std::string& theArguments, std::string& theOutput)
  {
    const std::string aCommand =
      std::string(ZELVORA_ACIS_JUDGE_PYTHON) + " " + ZELVORA_TEST_TOOLS + "/acis_judge.py " + theArguments;
    theOutput.clear();
    FILE* aPipe = ::popen(aCommand.c_str(), "r");
    if (aPipe == nullptr)
      return -1;
    char aBuffer[4096];
    for (size_t aGot = 0; (aGot = std::fread(aBuffer, 1, sizeof(aBuffer), aPipe)) > 0;)
      theOutput.append(aBuffer, aGot);
    const int aStatus = ::pclose(aPipe);
    return WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
  }

  inline bool HasJudge() { return std::string(ZELVORA_ACIS_JUDGE_PYTHON).size() > 0; }

  inline std::string SamplePath(const std::string& theName) { return std::string(ZELVORA_SAMPLES) + "/acis/" + theName; }

  inline std::string ReadFile(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
  }

  inline quorvane::handle<AcisData_AcisModel> Read(const std::string& theBytes)
  {
    std::istringstream aStream(theBytes);
    const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(700);
    aModel->ReadStream(aStream);
    return aModel;
  }

  //! theModel written as SAT (theIsText) or SAB at theVersion.
  inline std::string Write(const quorvane::handle<AcisData_AcisModel>& theModel, bool theIsText, int theVersion)
  {
    theModel->Header()->SetText(theIsText);
    theModel->Header()->SetVersion(theVersion);
    std::ostringstream aStream;
    theModel->GetData(aStream, quorvane::handle<Interface_InterfaceModel>());
    return aStream.str();
  }

  //! The bytes with the header date blanked, which changes at every write.
  inline std::string WithoutDate(std::string theBytes, const std::string& theDate)
  {
    const size_t aPos = theBytes.find(theDate);
    if (aPos != std::string::npos)
      theBytes.replace(aPos, theDate.size(), std::string(theDate.size(), '*'));
    return theBytes;
  }

  //! The differences of theBytes read, written in each form, read and
  //! written again: empty when both writes give the same bytes but the date.
  inline std::string UnstableWrites(const std::string& theBytes)
  {
    std::string aReport;
    const quorvane::handle<AcisData_AcisModel> aModel = Read(theBytes);
    for (const bool isText : { true, false })
    {
      const std::string aFirst = Write(aModel, isText, aModel->Version());
      const std::string aFirstDate = aModel->Header()->Date().ToCString();
      const quorvane::handle<AcisData_AcisModel> aBack = Read(aFirst);
      const std::string aSecond = Write(aBack, isText, aBack->Version());
      if (WithoutDate(aFirst, aFirstDate) != WithoutDate(aSecond, aBack->Header()->Date().ToCString()))
        aReport += isText ? "SAT differs\n" : "SAB differs\n";
    }
    return aReport;
  }

  //! Little-endian SAB values.
  struct Sab
  {
    std::string Bytes;

    Sab& Raw32(int32_t theValue)
    {
      for (int aByte = 0; aByte < 4; ++aByte)
        Bytes.push_back(static_cast<char>((static_cast<uint32_t>(theValue) >> (8 * aByte)) & 0xFF));
      return *this;
    }
    Sab& Tag(int theTag)
    {
      Bytes.push_back(static_cast<char>(theTag));
      return *this;
    }
    Sab& Int(int32_t theValue) { return Tag(4).Raw32(theValue); }
    Sab& Ptr(int32_t theValue) { return Tag(12).Raw32(theValue); }
    Sab& Real(double theValue)
    {
      uint64_t aBits = 0;
      std::memcpy(&aBits, &theValue, 8);
      Tag(6);
      for (int aByte = 0; aByte < 8; ++aByte)
        Bytes.push_back(static_cast<char>((aBits >> (8 * aByte)) & 0xFF));
      return *this;
    }
    Sab& Counted(int theTag, const std::string& theText)
    {
      Tag(theTag);
      Bytes.push_back(static_cast<char>(theText.size()));
      Bytes += theText;
      return *this;
    }
    Sab& Str(const std::string& theText) { return Counted(7, theText); }
    Sab& LongStr(const std::string& theText)
    {
      Tag(18).Raw32(static_cast<int32_t>(theText.size()));
      Bytes += theText;
      return *this;
    }
    Sab& Ident(const std::string& theText) { return Counted(13, theText); }
    Sab& Part(const std::string& theText) { return Counted(14, theText); }
    Sab& End() { return Tag(17); }

    //! The magic and a header of theVersion with theRecords records and one root.
    static Sab Header(int theVersion, int theRecords)
    {
      Sab aSab;
      aSab.Bytes = "ACIS BinaryFile";
      aSab.Raw32(theVersion).Raw32(theRecords).Raw32(1).Raw32(0);
      aSab.Str("product").Str("ACIS").Str("Thu Jan  1 00:00:00 1970");
      aSab.Real(1.0).Real(1e-6).Real(1e-10);
      return aSab;
    }
  };

  //! The keyword of record theIndex, empty when there is none.
  inline std::string Keyword(const quorvane::handle<AcisData_AcisModel>& theModel, int theIndex)
  {
    const quorvane::handle<AcisEnt_AcisObject> aRecord = theModel->GetRecord(theIndex);
    return aRecord.IsNull() ? std::string() : std::string(aRecord->KeyWord().ToCString());
  }
}

#endif
