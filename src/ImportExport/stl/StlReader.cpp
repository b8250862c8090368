#include <stl/StlReader.h>

#include <common/FaceSentry.h>
#include <FileSentry.h>
#include <common/MeshReaderTools.h>
#include <MeshData_MergeNodesTool.h>
#include <common/MeshTextNumbers.h>
#include <UnitsTools.h>

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_Parallel.hxx>
#include <Standard_CLocaleSentry.hxx>
#include <Standard_ReadLineBuffer.hxx>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
  using MeshReaderTools::THE_MIB;
  const int64_t THE_RECORD_SIZE = 50;
  const int64_t THE_HEADER_SIZE = 84;
  // Records one thread reads and unpacks at a time.
  const int64_t THE_RECORDS_PER_BLOCK = 1024;
  // Records merged at once: enough for the merge to split them over the
  // threads, a few megabytes of corners.
  const int64_t THE_RECORDS_PER_BATCH = 1 << 16;
  const int THE_PROGRESS_BATCH = 2048;

  TCollection_AsciiString fileMessage(const TCollection_AsciiString& thePath, const char* theEnding)
  {
    return TCollection_AsciiString("File '") + thePath + theEnding;
  }

  bool startsWith(const char* theLine, const char* theKeyword)
  {
    return std::strncmp(theLine, theKeyword, std::strlen(theKeyword)) == 0;
  }

  bool startsWithAny(const char* theLine, const char* theLower, const char* theUpper)
  {
    return startsWith(theLine, theLower) || startsWith(theLine, theUpper);
  }

  //! Trims white space at both ends.
  std::string trimmed(const std::string& theText)
  {
    size_t aFirst = 0, aLast = theText.size();
    while (aFirst < aLast && std::isspace((unsigned char)theText[aFirst]))
      ++aFirst;
    while (aLast > aFirst && std::isspace((unsigned char)theText[aLast - 1]))
      --aLast;
    return theText.substr(aFirst, aLast - aFirst);
  }

  //! A solid name without the double quotes that enclose it.
  TCollection_AsciiString unquoted(const std::string& theName)
  {
    if (theName.size() >= 3 && theName.front() == '"' && theName.back() == '"')
      return TCollection_AsciiString(theName.substr(1, theName.size() - 2).c_str());
    return TCollection_AsciiString(theName.c_str());
  }

  //! Lines of a text STL with blank lines skipped, each handed out from its
  //! first non-blank character.
  class StlLineReader
  {
  public:
    explicit StlLineReader(FILE* theFile) : myFile(theFile), myBuffer(65536), myEnd(nullptr) {}

    //! The next non-blank line, or null at the end of the file.
    const char* Next()
    {
      for (;;)
      {
        Standard_Size aLength = 0;
        const char* aLine = myBuffer.ReadLine(myFile, aLength);
        if (aLine == nullptr)
          return nullptr;
        myEnd = aLine + aLength;
        while (aLine < myEnd && std::isspace((unsigned char)*aLine))
          ++aLine;
        if (aLine < myEnd)
          return aLine;
      }
    }

    //! End of the last line returned.
    const char* End() const { return myEnd; }

  private:
    FILE* myFile;
    Standard_ReadLineBuffer myBuffer;
    const char* myEnd;
  };

  //! Whether the corners stay finite once scaled to the working unit (a
  //! position that is not a number would also defeat node merging).
  bool isFiniteTriangle(const NCollection_Vec3<float>* theTriangle, const double theScale)
  {
    for (int aCorner = 0; aCorner < 3; ++aCorner)
      for (int aCoord = 0; aCoord < 3; ++aCoord)
        if (!std::isfinite(float(theTriangle[aCorner][aCoord] * theScale)))
          return false;
    return true;
  }

  void warnNonFinite(const Standard_Integer theNbTriangles)
  {
    if (theNbTriangles > 0)
      Message::DefaultMessenger()->Send(TCollection_AsciiString("STL reader, ") + theNbTriangles
                                          + " triangle(s) with NaN or infinite coordinates have been skipped",
                                        Message_Warning);
  }

  //! The grammar failures of the text form.
  TCollection_AsciiString corrupted(const TCollection_AsciiString& theDetail)
  {
    return TCollection_AsciiString("File is corrupted or not in STL format!\n") + theDetail;
  }

  TCollection_AsciiString unexpectedEnd(const char* theWhat, const Standard_Integer theNbElems)
  {
    return corrupted(TCollection_AsciiString("Unexpected end of file ") + theWhat + "at element " + theNbElems);
  }

  TCollection_AsciiString unexpectedLine(const char* theWhat, const char* theLine)
  {
    return corrupted(TCollection_AsciiString(theWhat) + " is expected but found '" + theLine + "'");
  }
}

void StlReader::StaticInit()
{
  if (!Interface_Static::IsPresent("read.stl.smoothangle2"))
  {
    Interface_Static::Init("XSTL", "read.stl.smoothangle2", 'e', "");
    Interface_Static::Init("XSTL", "read.stl.smoothangle2", '&', "enum 0");
    for (const char* aValue : { "0", "20", "45", "60", "90" })
      Interface_Static::Init("XSTL", "read.stl.smoothangle2", '&', (TCollection_AsciiString("eval ") + aValue).ToCString());
    Interface_Static::Init("XSTL", "read.stl.smoothangle2", '&', "init 45");
  }
  UnitsTools::DefineStaticUnitsOption("XSTL", "read.stl.unit", LengthUnit_MM);
}

StlReader::StlReader()
: myScaleFactor(1.0),
  mySmoothAngle(MeshData_MergeSmoothAngle_45)
{
  myScaleFactor = UnitsTools::UnitsScaleFactor(UnitsTools::StaticOptionUnits("read.stl.unit"),
                                               UnitsTools::StaticOptionUnits("xstep.quorvane.unit"));
  if (Interface_Static::IsPresent("read.stl.smoothangle2"))
  {
    const Standard_Integer aMode = Interface_Static::IVal("read.stl.smoothangle2");
    if (aMode >= MeshData_MergeSmoothAngle_NoMerge && aMode <= MeshData_MergeSmoothAngle_Any)
      mySmoothAngle = MeshData_MergeSmoothAngle(aMode);
  }
}

uint64_t StlReader::memoryLimitBytes() const
{
  // Zero or negative limits (-1 is "no limit") never become a budget.
  const Standard_Integer aLimitMiB = MemoryLimitMiB();
  return aLimitMiB > 0 ? uint64_t(aLimitMiB) * uint64_t(THE_MIB) : ~uint64_t(0);
}

bool StlReader::performMesh(const TCollection_AsciiString& thePath,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress,
                            const bool theToProbe)
{
  Standard_CLocaleSentry aLocaleSentry;
  myPath = thePath;
  FileSentry aFile(thePath);
  if (!MeshReaderTools::IsReadable(aFile, thePath))
    return false;

  unsigned char aHead[THE_HEADER_SIZE + 128];
  if (std::fread(aHead, 1, THE_HEADER_SIZE, aFile.myFile) != size_t(THE_HEADER_SIZE))
  {
    Message::DefaultMessenger()->Send(fileMessage(thePath, "' is not in STL format - header is missing!"),
                                      Message_Fail);
    return false;
  }
  const size_t aNbMore = std::fread(aHead + THE_HEADER_SIZE, 1, 128, aFile.myFile);
  bool isTextCandidate = true;
  for (size_t i = 0; i < aNbMore; ++i)
  {
    if (aHead[THE_HEADER_SIZE + i] >= 0x7F)
    {
      isTextCandidate = false;
      break;
    }
  }

  if (isTextCandidate)
  {
    char aKeyword[5];
    if (::fseeko(aFile.myFile, 0, SEEK_SET) == 0 && std::fread(aKeyword, 1, 5, aFile.myFile) == 5
        && (std::memcmp(aKeyword, "solid", 5) == 0 || std::memcmp(aKeyword, "SOLID", 5) == 0))
    {
      std::string aFirstLine;
      for (int aChar = std::fgetc(aFile.myFile); aChar != EOF && aChar != '\n'; aChar = std::fgetc(aFile.myFile))
        aFirstLine.push_back(char(aChar));
      if (std::ferror(aFile.myFile))
      {
        Message::DefaultMessenger()->Send(fileMessage(thePath, "' is corrupted or not in STL format!"), Message_Fail);
        return false;
      }
      const std::string aText = trimmed(aFirstLine);
      TCollection_AsciiString aName;
      if (!aText.empty() && aText.size() < 40)
        aName = unquoted(aText);
      if (theToProbe)
        return true;

      bool isAnyLineRead = false;
      if (readStlAscii(aFile.myFile, isAnyLineRead, aFile.myFileSize, aName, theProgress))
      {
        if (!aText.empty())
          FileProps()->AppendToProperty(FileProperty::THE_COMMENTS_ID, aText.c_str(), "\n");
        return true;
      }
      if (isAnyLineRead)
        return false;
      // Nothing followed the "solid" line: a binary file whose header happens to start so.
    }
  }

  if (::fseeko(aFile.myFile, 0, SEEK_SET) != 0
      || std::fread(aHead, 1, THE_HEADER_SIZE, aFile.myFile) != size_t(THE_HEADER_SIZE))
  {
    Message::DefaultMessenger()->Send(fileMessage(thePath, "' reading failure!"), Message_Fail);
    return false;
  }

  std::string aHeaderText(reinterpret_cast<const char*>(aHead), strnlen(reinterpret_cast<const char*>(aHead), 80));
  aHeaderText = aHeaderText.substr(0, aHeaderText.find_first_of("\r\n"));
  while (!aHeaderText.empty() && std::isspace((unsigned char)aHeaderText.back()))
    aHeaderText.pop_back();
  if (!aHeaderText.empty())
    FileProps()->AppendToProperty(FileProperty::THE_COMMENTS_ID, aHeaderText.c_str(), "\n");
  if (theToProbe)
    return true;

  const uint32_t aCountBits = uint32_t(aHead[80]) | (uint32_t(aHead[81]) << 8) | (uint32_t(aHead[82]) << 16)
                            | (uint32_t(aHead[83]) << 24);
  // The count is unsigned: a large value is a count, not a negative one.
  return readStlBinary(aFile.myFile, aFile.myFileSize, aCountBits, theProgress);
}

bool StlReader::readStlAscii(FILE* theFile, bool& theAnyLineRead, const int64_t theFileSize,
                             const TCollection_AsciiString& theFirstSolidName,
                             const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const uint64_t aMemLimit = memoryLimitBytes();
  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, false);
  FaceSentry aSentry(this, aMesh, theFirstSolidName);
  std::unique_ptr<MeshData_MergeNodesTool> aTool(new MeshData_MergeNodesTool(aMesh.get(), mySmoothAngle, -1));
  aTool->myUnitFactor = myScaleFactor;
  aTool->myMemoryLimit = aMemLimit;

  // Triangles wait in a batch for the merge; whatever way the read ends,
  // those read so far reach the mesh (unless the memory limit refused).
  // Under a memory limit each goes at once, so that the read stops at the
  // triangle the limit refuses.
  struct PendingTriangles
  {
    std::unique_ptr<MeshData_MergeNodesTool>& Tool;
    size_t BatchSize;
    std::vector<NCollection_Vec3<float>> Corners;
    bool IsRefused = false;

    bool Flush()
    {
      IsRefused = IsRefused || !Tool->PushTriangles(Corners.data(), Standard_Integer(Corners.size() / 3));
      Corners.clear();
      return !IsRefused;
    }

    bool Push(const NCollection_Vec3<float> (&theTriangle)[3])
    {
      Corners.insert(Corners.end(), theTriangle, theTriangle + 3);
      return Corners.size() < BatchSize * 3 || Flush();
    }

    ~PendingTriangles()
    {
      if (!IsRefused)
        Flush();
    }
  } aPending{ aTool, aMemLimit == ~uint64_t(0) ? size_t(THE_RECORDS_PER_BATCH) : size_t(1), {} };

  MeshReaderTools::TextProgress aProgress(theProgress, "Reading text STL file", theFileSize);
  StlLineReader aReader(theFile);
  Standard_Integer aNbElems = 0;
  Standard_Integer aNbInvalid = 0;
  Standard_Integer aNbNonFinite = 0;
  struct NonFiniteReport
  {
    const Standard_Integer& Count;
    ~NonFiniteReport() { warnNonFinite(Count); }
  } aNonFiniteReport{ aNbNonFinite };
  for (;;)
  {
    if (!aProgress.More(theFile))
      return false;

    const char* aLine = aReader.Next();
    if (aLine == nullptr)
    {
      if (theAnyLineRead)
        Message::DefaultMessenger()->Send(unexpectedEnd("while expecting FACET ", aNbElems), Message_Fail);
      return false;
    }
    theAnyLineRead = true;

    if (startsWithAny(aLine, "endsolid", "ENDSOLID"))
    {
      aLine = aReader.Next();
      if (aLine == nullptr || !startsWithAny(aLine, "solid", "SOLID"))
        break;

      Message::DefaultMessenger()->Send("Non-standard STL file defines more then one SOLID item!", Message_Warning);
      const TCollection_AsciiString aName = unquoted(trimmed(std::string(aLine + 5, aReader.End())));
      if (!aPending.Flush())
        return false;
      aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, false);
      aTool.reset(new MeshData_MergeNodesTool(aMesh.get(), mySmoothAngle, -1));
      aTool->myUnitFactor = myScaleFactor;
      aTool->myMemoryLimit = aMemLimit;
      aSentry.PushFace();
      aSentry.myMesh = aMesh;
      aSentry.myAttribs.Name = aName;
      aSentry.myLocation = TopLoc_Location();
      continue;
    }
    if (!startsWith(aLine, "facet") && !startsWith(aLine, "FACET") && !startsWith(aLine, "Facet"))
    {
      Message::DefaultMessenger()->Send(unexpectedLine("FACET", aLine), Message_Fail);
      return false;
    }

    aLine = aReader.Next();
    if (aLine == nullptr)
    {
      Message::DefaultMessenger()->Send(unexpectedEnd("while expecting OUTER LOOP ", aNbElems), Message_Fail);
      return false;
    }
    if (!startsWithAny(aLine, "outer", "OUTER"))
    {
      Message::DefaultMessenger()->Send(unexpectedLine("OUTER LOOP", aLine), Message_Fail);
      return false;
    }

    bool isValid = true;
    for (int aVertex = 0; aVertex < 3; ++aVertex)
    {
      aLine = aReader.Next();
      if (aLine == nullptr)
      {
        Message::DefaultMessenger()->Send(unexpectedEnd("while expecting VERTEX ", aNbElems), Message_Fail);
        return false;
      }
      if (startsWithAny(aLine, "endloop", "ENDLOOP"))
      {
        isValid = false;
        break;
      }
      if (!startsWithAny(aLine, "vertex", "VERTEX"))
      {
        Message::DefaultMessenger()->Send(unexpectedLine("VERTEX", aLine), Message_Fail);
        return false;
      }

      const char* anEnd = aReader.End();
      const char* aPos = aLine + 6;
      if (aPos < anEnd)
        ++aPos; // the separator after the keyword
      const char* aNext = aPos;
      const double aX = MeshTextNumbers::ReadReal(aPos, anEnd, aNext);
      aPos = aNext;
      const double aY = MeshTextNumbers::ReadReal(aPos, anEnd, aNext);
      aPos = aNext;
      const double aZ = MeshTextNumbers::ReadReal(aPos, anEnd, aNext);
      if (aNext == aPos)
      {
        Message::DefaultMessenger()->Send(unexpectedEnd("while expecting VERTEX ", aNbElems), Message_Fail);
        return false;
      }
      aTool->myTriNodes[aVertex] = NCollection_Vec3<float>(float(aX), float(aY), float(aZ));
    }

    if (isValid)
    {
      if (!isFiniteTriangle(aTool->myTriNodes, myScaleFactor))
        ++aNbNonFinite;
      else if (!aPending.Push(aTool->myTriNodes))
        return false;
      else
        ++aNbElems;
      aLine = aReader.Next();
      if (aLine == nullptr)
      {
        Message::DefaultMessenger()->Send(unexpectedEnd("while expecting ENDLOOP ", aNbElems), Message_Fail);
        return false;
      }
      if (!startsWithAny(aLine, "endloop", "ENDLOOP"))
      {
        Message::DefaultMessenger()->Send(unexpectedLine("ENDLOOP", aLine), Message_Fail);
        return false;
      }
    }
    else
    {
      ++aNbInvalid;
    }

    aLine = aReader.Next();
    if (aLine == nullptr)
    {
      Message::DefaultMessenger()->Send(unexpectedEnd("", aNbElems), Message_Fail);
      return false;
    }
    if (!startsWithAny(aLine, "endfacet", "ENDFACET"))
    {
      Message::DefaultMessenger()->Send(unexpectedLine("ENDFACET", aLine), Message_Fail);
      return false;
    }
  }

  if (aNbInvalid > 0)
    Message::DefaultMessenger()->Send(
      TCollection_AsciiString(aNbInvalid) + " invalid elements have been skipped in STL file!", Message_Warning);
  aProgress.Finish();
  return true;
}

bool StlReader::readStlBinary(FILE* theFile, const int64_t theFileSize, const uint32_t theDeclaredCount,
                              const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const int64_t anAvailable64 = (theFileSize - THE_HEADER_SIZE) / THE_RECORD_SIZE;
  if (anAvailable64 < 1)
  {
    if (theDeclaredCount == 0 && theFileSize == THE_HEADER_SIZE)
    {
      // A header with a count of 0 is a valid file that describes no mesh.
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Binary STL file '") + myPath
                                          + "' defines no triangles: nothing to import",
                                        Message_Warning);
      return true;
    }
    Message::DefaultMessenger()->Send("Corrupted binary STL file!", Message_Fail);
    return false;
  }
  // A mesh holds at most INT_MAX elements; a larger file is read up to that.
  const Standard_Integer anAvailable = Standard_Integer(std::min<int64_t>(anAvailable64, 0x7FFFFFFF));

  // The file size is what the file really holds: a count field of 0 (some
  // exporters never fill it) or any other wrong count is reported and the
  // records present are read.
  if (int64_t(theDeclaredCount) > anAvailable)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Binary STL file defines more triangles (")
                                        + std::to_string(theDeclaredCount).c_str() + ") that can be read ("
                                        + anAvailable + ") - probably corrupted file",
                                      Message_Warning);
  }
  else if (int64_t(theDeclaredCount) < anAvailable)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Binary STL file defines less triangles (")
                                        + std::to_string(theDeclaredCount).c_str() + ") that can be read ("
                                        + anAvailable + ") - probably corrupted file",
                                      Message_Warning);
  }
  const Standard_Integer aNbToRead = anAvailable;

  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, false);
  // The element count is exact; closed meshes have about half as many nodes.
  // Blocks of a power of two items make an item's place a shift, not a
  // division, for the merge that reads them at random; the unused end of a
  // block is never touched.
  const auto powerOfTwo = [](const Standard_Integer theCount) {
    Standard_Integer aPower = 256;
    while (aPower < theCount && aPower < (1 << 30))
      aPower <<= 1;
    return aPower;
  };
  aMesh->myElements.SetIncrement(powerOfTwo(aNbToRead));
  aMesh->myPositions.SetIncrement(powerOfTwo(aNbToRead / 2 + 1));
  FaceSentry aSentry(this, aMesh, TCollection_AsciiString());
  MeshData_MergeNodesTool aTool(aMesh.get(), mySmoothAngle, aNbToRead);
  aTool.myUnitFactor = myScaleFactor;
  aTool.myMemoryLimit = memoryLimitBytes();

  Message_ProgressSentry aPSentry(theProgress, "Reading binary STL file", 0.0, double(aNbToRead), 1.0);
  // Corners of a batch of records, handed to the merge at once. Blocks of
  // records are read and unpacked on all threads, each into its own place;
  // the triangles that are not finite are then squeezed out.
  const size_t aBatchSize = size_t(std::min<int64_t>(aNbToRead, THE_RECORDS_PER_BATCH));
  std::vector<NCollection_Vec3<float>> aCorners(aBatchSize * 3);
  std::vector<uint8_t> isFinite(aBatchSize);
  const int aFile = ::fileno(theFile);
  Standard_Integer aNbRead = 0;
  Standard_Integer aNbNonFinite = 0;
  struct NonFiniteReport
  {
    const Standard_Integer& Count;
    ~NonFiniteReport() { warnNonFinite(Count); }
  } aNonFiniteReport{ aNbNonFinite };
  // Squeezes the finite triangles of the first theNbRecords records together and merges them.
  const auto pushFinite = [&](const Standard_Integer theNbRecords) {
    Standard_Integer aNbKept = 0;
    for (Standard_Integer aRec = 0; aRec < theNbRecords; ++aRec)
    {
      if (!isFinite[size_t(aRec)])
      {
        ++aNbNonFinite;
        continue;
      }
      if (aNbKept != aRec)
        std::memmove(&aCorners[size_t(aNbKept) * 3], &aCorners[size_t(aRec) * 3], sizeof(NCollection_Vec3<float>) * 3);
      ++aNbKept;
    }
    return aTool.PushTriangles(aCorners.data(), aNbKept);
  };
  while (aNbRead < aNbToRead)
  {
    const Standard_Integer aNbInBatch = Standard_Integer(std::min<int64_t>(aNbToRead - aNbRead, THE_RECORDS_PER_BATCH));
    const int aNbBlocks = int((aNbInBatch + THE_RECORDS_PER_BLOCK - 1) / THE_RECORDS_PER_BLOCK);
    std::vector<uint8_t> isBlockRead(size_t(aNbBlocks), 0);
    OSD_Parallel::For(0, aNbBlocks, [&](const int theBlock) {
      const Standard_Integer aFirst = Standard_Integer(theBlock * THE_RECORDS_PER_BLOCK);
      const Standard_Integer aNbInBlock = std::min(aNbInBatch - aFirst, Standard_Integer(THE_RECORDS_PER_BLOCK));
      std::vector<unsigned char> aBuffer(size_t(aNbInBlock) * size_t(THE_RECORD_SIZE));
      const off_t anOffset = off_t(THE_HEADER_SIZE + (int64_t(aNbRead) + aFirst) * THE_RECORD_SIZE);
      for (size_t aDone = 0; aDone < aBuffer.size();)
      {
        const ssize_t aNb = ::pread(aFile, aBuffer.data() + aDone, aBuffer.size() - aDone, anOffset + off_t(aDone));
        if (aNb <= 0)
          return;
        aDone += size_t(aNb);
      }
      for (Standard_Integer aRec = 0; aRec < aNbInBlock; ++aRec)
      {
        // Vertices sit at bytes 12..47 of a record, little-endian floats as in memory here.
        NCollection_Vec3<float>* aTriangle = &aCorners[size_t(aFirst + aRec) * 3];
        std::memcpy(aTriangle->ChangeData(), aBuffer.data() + size_t(aRec) * size_t(THE_RECORD_SIZE) + 12, 36);
        isFinite[size_t(aFirst + aRec)] = isFiniteTriangle(aTriangle, myScaleFactor) ? 1 : 0;
      }
      isBlockRead[size_t(theBlock)] = 1;
    });
    // Records up to the first block that could not be read are kept.
    Standard_Integer aNbValid = aNbInBatch;
    for (int aBlock = 0; aBlock < aNbBlocks; ++aBlock)
      if (!isBlockRead[size_t(aBlock)])
      {
        aNbValid = Standard_Integer(aBlock * THE_RECORDS_PER_BLOCK);
        break;
      }
    for (Standard_Integer aRec = THE_PROGRESS_BATCH; aRec <= aNbValid; aRec += THE_PROGRESS_BATCH)
    {
      aPSentry.Next(double(THE_PROGRESS_BATCH));
      // A break keeps what was read; the importer sees it on the indicator.
      if (aPSentry.UserBreak())
      {
        pushFinite(aRec);
        return true;
      }
    }
    if (!pushFinite(aNbValid))
      return false;
    if (aNbValid < aNbInBatch)
    {
      Message::DefaultMessenger()->Send("File is corrupted or not in STL format!", Message_Fail);
      return false;
    }
    aNbRead += aNbInBatch;
  }
  return true;
}
