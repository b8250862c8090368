#include "JtData_Model.h"

#include "JtData_FileReader.h"
#include "JtData_Inflate.h"
#include "JtData_LSGReader.h"
#include "JtData_Setup.h"
#include "JtNode_Base.h"

#include <Standard_ArrayStreamBuffer.hxx>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace
{
  int hostIsLittleEndian()
  {
    const unsigned int aProbe = 1;
    return *reinterpret_cast<const unsigned char*>(&aProbe) == 1 ? 1 : 0;
  }

  struct UnitRow
  {
    const char* Name;
    double Metres;
  };

  const UnitRow THE_UNITS[] = {{"millimeters", 0.001}, {"centimeters", 0.01}, {"meters", 1.0},
                               {"inches", 0.0254},     {"feet", 0.3048},      {"yards", 0.9144},
                               {"micrometers", 1e-6},  {"decimeters", 0.1},   {"kilometers", 1000.0},
                               {"mils", 0.0000254},    {"miles", 1609.344}};

  //! Segment types that carry a compression header, as a bit mask.
  constexpr unsigned int THE_COMPRESSIBLE = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 17) | (1u << 18)
                                            | (1u << 20) | (1u << 24);

  //! A reader that ends at the end of its segment: nothing past it is read
  //! as if it belonged to the segment.
  class SegmentReader : public JtData_Reader
  {
  public:
    SegmentReader(JtData_Reader& theSource, uint64_t theEnd)
    : JtData_Reader(theSource.Model()),
      mySource(theSource),
      myEnd(theEnd)
    {
    }
    bool ReadBytes(void* theBuffer, size_t theCount) override
    {
      return theCount <= left() && mySource.ReadBytes(theBuffer, theCount);
    }
    bool SkipBytes(size_t theCount) override { return theCount <= left() && mySource.SkipBytes(theCount); }
    uint64_t GetPosition() const override { return mySource.GetPosition(); }
    bool SetPosition(uint64_t thePosition) override
    {
      return thePosition <= myEnd && mySource.SetPosition(thePosition);
    }

  private:
    uint64_t left() const
    {
      const uint64_t aPosition = mySource.GetPosition();
      return aPosition < myEnd ? myEnd - aPosition : 0;
    }

    JtData_Reader& mySource;
    uint64_t myEnd;
  };

  //! Size of a seekable stream, or -1.
  long long streamSize(std::istream& theStream)
  {
    const std::streampos aHere = theStream.tellg();
    theStream.seekg(0, std::ios_base::end);
    const std::streamoff aSize = theStream.tellg();
    theStream.clear();
    theStream.seekg(aHere);
    return aSize < 0 ? -1 : static_cast<long long>(aSize);
  }

  //! Major and minor version from the header text; false when malformed.
  bool parseVersion(const char* theText, int& theMajor, int& theMinor)
  {
    if (std::strstr(theText, "Version") == nullptr)
      return false;
    const char* aPos = theText + std::strspn(theText, " \t");
    aPos += std::strcspn(aPos, " \t");
    aPos += std::strspn(aPos, " \t");
    const std::string aToken(aPos, std::strcspn(aPos, " \t"));
    const size_t aDot = aToken.find('.');
    if (aDot == std::string::npos || aDot == 0)
      return false;
    const std::string aMajor = aToken.substr(0, aDot), aMinor = aToken.substr(aDot + 1);
    const auto isInteger = [](const std::string& theText) {
      if (theText.empty() || theText.size() > 9)
        return false;
      for (char aChar : theText)
        if (!std::isdigit(static_cast<unsigned char>(aChar)))
          return false;
      return true;
    };
    if (!isInteger(aMajor) || !isInteger(aMinor))
      return false;
    theMajor = std::atoi(aMajor.c_str());
    theMinor = std::atoi(aMinor.c_str());
    return true;
  }
}

const int JtData_Model::IsLittleEndianHost = hostIsLittleEndian();

const quorvane::handle<JtData_Object>& JtData_Model::EOE()
{
  static const quorvane::handle<JtData_Object> THE_EOE = new JtData_Object();
  return THE_EOE;
}

JtData_Model::JtData_Model() : myIds(std::make_shared<JtData_Object::ObjectIds>())
{
  initJtClassesAndMessages();
  myGUID = Jt_GUID::Value(false);
}

JtData_Model::JtData_Model(const TCollection_AsciiString& theFileName, const quorvane::handle<JtData_Model>& theParent)
: myParent(theParent),
  myFileName(theFileName),
  myIds(theParent.IsNull() ? std::make_shared<JtData_Object::ObjectIds>() : theParent->myIds)
{
  initJtClassesAndMessages();
  myGUID = Jt_GUID::Value(false);
}

JtData_Model::JtData_Model(const JtData_Model& theOther)
: Message_Algorithm(),
  myParent(theOther.myParent),
  myFileName(theOther.myFileName),
  myWholeFile(theOther.myWholeFile),
  myIsFileLE(theOther.myIsFileLE),
  myMajorVersion(theOther.myMajorVersion),
  myMinorVersion(theOther.myMinorVersion),
  myIds(theOther.myIds),
  mySystemUnit(theOther.mySystemUnit),
  myScale(theOther.myScale)
{
  myGUID = Jt_GUID::Value(false);
}

double JtData_Model::MetresPerUnit(int theUnit)
{
  return theUnit >= 0 && theUnit <= 10 ? THE_UNITS[theUnit].Metres : -1.0;
}

int JtData_Model::UnitByName(const TCollection_AsciiString& theName)
{
  for (int i = 0; i <= 10; ++i)
    if (theName.IsEqual(THE_UNITS[i].Name))
      return i;
  return -1;
}

int JtData_Model::Depth() const
{
  int aDepth = 0;
  for (const JtData_Model* aModel = myParent.get(); aModel != nullptr; aModel = aModel->myParent.get())
    ++aDepth;
  return aDepth;
}

void JtData_Model::SetStatusLocked(Message_Status theStatus)
{
  const std::lock_guard<std::mutex> aLock(myStatusMutex);
  SetStatus(theStatus);
}

void JtData_Model::SetStatusLocked(Message_Status theStatus, int theValue)
{
  const std::lock_guard<std::mutex> aLock(myStatusMutex);
  SetStatus(theStatus, theValue);
}

void JtData_Model::SetStatusLocked(Message_Status theStatus, const TCollection_AsciiString& theText)
{
  const std::lock_guard<std::mutex> aLock(myStatusMutex);
  SetStatus(theStatus, theText);
}

quorvane::handle<JtNode_Partition> JtData_Model::Init(const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                                                      const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                                      bool theToBuffer)
{
  // Only regular files: a device or a pipe would block the reader.
  std::error_code anError;
  std::ifstream aStream;
  if (std::filesystem::is_regular_file(myFileName.ToCString(), anError))
    aStream.open(myFileName.ToCString(), std::ios::binary);
  if (!aStream.is_open())
  {
    SetStatusLocked(JtData_Fail(2), myFileName);
    return quorvane::handle<JtNode_Partition>();
  }
  return Init(aStream, theAllocator, theProgress, theToBuffer);
}

bool JtData_Model::readHeader(std::istream& theStream, unsigned long long& theTOCOffset, Jt_GUID& theLSG)
{
  char aText[81] = {};
  theStream.read(aText, 80);
  int aMajor = 0, aMinor = 0;
  if (!parseVersion(aText, aMajor, aMinor))
  {
    SetStatusLocked(JtData_Fail(3));
    return false;
  }
  if (aMajor >= 11)
  {
    SetStatusLocked(JtData_Fail(23), aMajor);
    return false;
  }
  SetVersion(aMajor, aMinor);
  SetStatusLocked(JtData_Done(1), TCollection_AsciiString(aMajor) + "." + TCollection_AsciiString(aMinor));
  char anOrder = 0;
  theStream.read(&anOrder, 1);
  myIsFileLE = anOrder == 0;
  SetStatusLocked(JtData_Done(2), TCollection_AsciiString(myIsFileLE ? "LE" : "BE"));

  JtData_FileReader aReader(theStream, this);
  int aReserved = 0;
  if (!aReader.ReadValue(aReserved) || !aReader.ReadFvdOffset(theTOCOffset) || !aReader.ReadGUID(theLSG))
  {
    SetStatusLocked(JtData_Fail(4));
    return false;
  }
  return true;
}

quorvane::handle<JtNode_Partition> JtData_Model::Init(std::istream& theStream,
                                                      const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                                                      const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                                      bool theToBuffer)
{
  std::unique_ptr<Standard_ArrayStreamBuffer> aBuffer;
  std::unique_ptr<std::istream> aMemory;
  std::istream* aStream = &theStream;
  if (theToBuffer)
  {
    const long long aSize = streamSize(theStream);
    theStream.seekg(0);
    if (aSize > 0)
    {
      myWholeFile = new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator());
      if (!myWholeFile->Allocate(static_cast<Standard_Size>(aSize))
          || !theStream.read(reinterpret_cast<char*>(myWholeFile->ChangeData()), aSize))
        myWholeFile.Nullify();
    }
    if (myWholeFile.IsNull())
    {
      SetStatusLocked(JtData_Fail(2), myFileName);
      return quorvane::handle<JtNode_Partition>();
    }
    aBuffer.reset(new Standard_ArrayStreamBuffer(reinterpret_cast<const char*>(myWholeFile->Data()),
                                                 myWholeFile->Size()));
    aMemory.reset(new std::istream(aBuffer.get()));
    aStream = aMemory.get();
  }

  unsigned long long aTOCOffset = 0;
  Jt_GUID anLSG;
  if (!readHeader(*aStream, aTOCOffset, anLSG))
    return quorvane::handle<JtNode_Partition>();
  if (!readTOC(*aStream, aTOCOffset))
  {
    SetStatusLocked(JtData_Fail(5));
    return quorvane::handle<JtNode_Partition>();
  }
  const SegmentInfo* anLSGInfo = myTOC.Seek(anLSG);
  if (anLSGInfo == nullptr)
  {
    SetStatusLocked(JtData_Fail(6));
    return quorvane::handle<JtNode_Partition>();
  }
  SetStatusLocked(JtData_Done(3), static_cast<int>(anLSGInfo->Offset));
  JtData_LSGReader aReader(theAllocator);
  if (!ReadSegment(*aStream, anLSGInfo->Offset, aReader, theProgress))
  {
    SetStatusLocked(JtData_Fail(7));
    return quorvane::handle<JtNode_Partition>();
  }
  SetStatusLocked(JtData_Done(5), myFileName);
  return quorvane::handle<JtNode_Partition>::DownCast(aReader.Root());
}

bool JtData_Model::readTOC(std::istream& theStream, unsigned long long theOffset)
{
  const long long aSize = streamSize(theStream);
  JtData_FileReader aReader(theStream, this, static_cast<std::streamoff>(theOffset));
  int aCount = 0;
  if (aSize < 0 || theOffset > static_cast<unsigned long long>(aSize) || !aReader.ReadValue(aCount) || aCount < 1)
    return false;
  // Each entry takes 28 bytes (32 from JT 10 on): a count the file cannot
  // hold is refused before anything is read for it.
  const long long anEntry = myMajorVersion >= 10 ? 32 : 28;
  if (static_cast<long long>(aCount) * anEntry > aSize - static_cast<long long>(aReader.GetPosition()))
    return false;
  for (int i = 0; i < aCount; ++i)
  {
    Jt_GUID aGuid;
    SegmentInfo anInfo;
    if (!aReader.ReadGUID(aGuid) || !aReader.ReadFvdOffset(anInfo.Offset) || !aReader.ReadValue(anInfo.Length)
        || !aReader.ReadValue(anInfo.Attributes))
      return false;
    myTOC.Bind(aGuid, anInfo);
  }
  return true;
}

bool JtData_Model::ReadSegment(std::istream& theStream, unsigned long long theOffset, ElemReader& theReader,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const long long aSize = streamSize(theStream);
  theStream.clear();
  JtData_FileReader aReader(theStream, this, static_cast<std::streamoff>(theOffset));
  const uint64_t aStart = theOffset;
  Jt_GUID aGuid;
  int aType = 0, aLength = 0;
  if (aSize < 0 || theOffset >= static_cast<unsigned long long>(aSize) || !aReader.ReadGUID(aGuid)
      || !aReader.ReadValue(aType) || !aReader.ReadValue(aLength) || aLength < 24
      || static_cast<long long>(aStart) + aLength > aSize)
  {
    SetStatusLocked(JtData_Fail(9), static_cast<int>(theOffset));
    return false;
  }
  const uint64_t anEnd = aStart + static_cast<uint64_t>(aLength);
  if (!theProgress.IsNull())
  {
    {
      const std::lock_guard<std::mutex> aLock(myStatusMutex);
      theProgress->SetRange(static_cast<double>(aStart), static_cast<double>(anEnd));
      theProgress->SetStep(aLength / 100.0);
    }
    if (!aReader.TrackProgress(theProgress))
      return false;
  }

  std::unique_ptr<JtData_Reader> aData;
  int aCompression = 0;
  if (aType >= 0 && aType <= 24 && ((THE_COMPRESSIBLE >> aType) & 1u) != 0)
  {
    int aFlag = 0, aCompressed = 0;
    unsigned char anAlgorithm = 0;
    if (!aReader.ReadValue(aFlag) || !aReader.ReadValue(aCompressed) || !aReader.ReadValue(anAlgorithm)
        || aCompressed < 1 || aReader.GetPosition() + static_cast<uint64_t>(aCompressed) - 1 > anEnd)
    {
      SetStatusLocked(JtData_Fail(10), static_cast<int>(theOffset));
      return false;
    }
    if (aFlag == 3 && anAlgorithm == 3 && myMajorVersion >= 10)
    {
      aData.reset(new JtData_LzmaReader(aReader, aCompressed - 1));
      aCompression = 3;
    }
    else if (aFlag == 2 && anAlgorithm == 2 && myMajorVersion <= 9)
    {
      aData.reset(new JtData_Inflate(aReader, aCompressed - 1));
      aCompression = 2;
    }
  }
  theReader.SetCompression(aCompression);
  if (!aData)
    aData.reset(new SegmentReader(aReader, anEnd));
  theReader.SetLimit(aCompression == 0 ? anEnd : UINT64_MAX);
  if (!theReader.ReadElements(*aData))
  {
    SetStatusLocked(JtData_Fail(12));
    return false;
  }
  const uint64_t aPosition = aReader.GetPosition();
  if (aPosition > anEnd)
    SetStatusLocked(JtData_Warn(3), static_cast<int>(aPosition - anEnd));
  else if (aPosition < anEnd)
    SetStatusLocked(JtData_Warn(1), static_cast<int>(anEnd - aPosition));
  return true;
}

bool JtData_Model::ReadSegment(unsigned long long theOffset, ElemReader& theReader,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress,
                               JtData_SharedIStream* theShared)
{
  if (!myWholeFile.IsNull())
  {
    Standard_ArrayStreamBuffer aBuffer(reinterpret_cast<const char*>(myWholeFile->Data()), myWholeFile->Size());
    std::istream aStream(&aBuffer);
    return ReadSegment(aStream, theOffset, theReader, theProgress);
  }
  JtData_SharedIStream aLocal;
  JtData_SharedIStream& aShared = theShared != nullptr ? *theShared : aLocal;
  if (!aShared.FileName.IsEqual(myFileName))
  {
    if (aShared.Stream.is_open())
      aShared.Stream.close();
    aShared.FileName = myFileName;
  }
  if (!aShared.Stream.is_open())
  {
    std::error_code anError;
    if (std::filesystem::is_regular_file(myFileName.ToCString(), anError))
      aShared.Stream.open(myFileName.ToCString(), std::ios::binary);
    if (!aShared.Stream.is_open())
    {
      SetStatusLocked(JtData_Fail(8));
      return false;
    }
  }
  aShared.Stream.clear();
  return ReadSegment(aShared.Stream, theOffset, theReader, theProgress);
}

quorvane::handle<JtData_Model> JtData_Model::FindSegment(const Jt_GUID& theGuid, SegmentInfo& theInfo) const
{
  for (const JtData_Model* aModel = this; aModel != nullptr; aModel = aModel->myParent.get())
  {
    if (const SegmentInfo* anInfo = aModel->myTOC.Seek(theGuid))
    {
      theInfo = *anInfo;
      return new JtData_Model(*aModel);
    }
  }
  return quorvane::handle<JtData_Model>();
}
