#include <off/OffReader.h>

#include <common/FaceSentry.h>
#include <FileSentry.h>
#include <common/MeshReaderTools.h>
#include <MeshData_Tools.h>
#include <common/MeshTextNumbers.h>
#include <UnitsTools.h>

#include <NCollection_Array1.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>

namespace
{
  using MeshReaderTools::THE_MIB;
  // Lines are read in pieces of at most 254 characters; a longer line
  // continues as the next one.
  const int THE_LINE_BUFFER = 256;
  // A piece of 254 characters holds at most 127 indices (digit and blank each).
  const int THE_MAX_POLYGON = 127;

  int clampCount(const long long theValue)
  {
    return int(std::max<long long>(0, std::min<long long>(theValue, INT_MAX)));
  }

  //! The warnings of a read that went through: what the file held that the mesh does not.
  void warnAboutElements(int theNbVerts, int theNbNodes, int theNbSplit, int theNbSkipped, int theNbOutOfRange)
  {
    const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();
    if (theNbNodes < theNbVerts)
      aMessenger->Send(TCollection_AsciiString("OFF reader, the file defines ") + theNbVerts + " vertices but holds "
                         + theNbNodes, Message_Warning);
    if (theNbSplit > 0)
      aMessenger->Send(TCollection_AsciiString("OFF reader, ") + theNbSplit
                         + " polygon(s) have been split into triangles", Message_Warning);
    if (theNbSkipped > 0)
      aMessenger->Send(TCollection_AsciiString("Elements containing less then 3 nodes within OFF file has been skipped (")
                         + theNbSkipped + ")", Message_Warning);
    if (theNbOutOfRange > 0)
      aMessenger->Send(TCollection_AsciiString("OFF reader, ") + theNbOutOfRange
                         + " element(s) referring to missing nodes have been skipped", Message_Warning);
  }
}

void OffReader::StaticInit()
{
  UnitsTools::DefineStaticUnitsOption("XOFF", "read.off.unit", LengthUnit_MM);
}

OffReader::OffReader()
{
  myCoordSysConverter.SetInputLengthUnit(MeshReaderTools::FileLengthUnit("read.off.unit"));
}

bool OffReader::performMesh(const TCollection_AsciiString& thePath,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress,
                            const bool theToProbe)
{
  Standard_CLocaleSentry aLocaleSentry;
  const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();
  FileSentry aFile(thePath);
  if (!MeshReaderTools::IsReadable(aFile, thePath))
    return false;
  const TCollection_AsciiString anEmptyMsg = TCollection_AsciiString("File '") + thePath + "' is empty!";
  MeshReaderTools::TextProgress aProgress(theProgress, "Reading text OFF file", aFile.myFileSize);

  char aLine[THE_LINE_BUFFER];
  int aLineNb = 0;
  bool isLineEnd = true; // the last piece read ended its line
  const auto readPiece = [&]() {
    if (std::fgets(aLine, THE_LINE_BUFFER - 1, aFile.myFile) == nullptr)
      return false;
    if (isLineEnd)
      ++aLineNb;
    const size_t aLen = std::strlen(aLine);
    isLineEnd = aLen == 0 || aLine[aLen - 1] == '\n';
    return true;
  };
  // The next line holding data, from its first character that is not blank:
  // blank lines and comment lines ("#" first) are no data, as for every OFF reader.
  const auto readLine = [&]() -> const char* {
    while (readPiece())
    {
      const char* aPos = aLine;
      while (*aPos == ' ' || *aPos == '\t' || *aPos == '\r' || *aPos == '\n' || *aPos == '\v' || *aPos == '\f')
        ++aPos;
      if (*aPos == '#')
      {
        while (!isLineEnd && readPiece())
          ;
        continue;
      }
      if (*aPos != '\0')
        return aPos;
    }
    return nullptr;
  };
  const char* aData = readLine();
  if (aData == nullptr)
  {
    aMessenger->Send(anEmptyMsg, Message_Fail);
    return false;
  }
  if (std::strncmp(aData, "OFF", 3) != 0)
  {
    aMessenger->Send(TCollection_AsciiString("File '") + thePath + "' is not in OFF format - header is missing!",
                     Message_Fail);
    return false;
  }
  // The counts may follow the keyword on its line; otherwise they have a line of their own.
  const char* aNext = aData + 3;
  long long aCounts[2] = {0, 0};
  bool hasCounts = std::isspace((unsigned char)*aNext) != 0;
  for (long long& aCount : aCounts)
  {
    const char* aPos = aNext;
    aCount = MeshTextNumbers::ReadInteger(aPos, aNext);
    hasCounts = hasCounts && aNext != aPos;
  }
  if (!hasCounts)
  {
    aData = readLine();
    if (aData == nullptr)
    {
      aMessenger->Send(anEmptyMsg, Message_Fail);
      return false;
    }
    aNext = aData;
    aCounts[0] = MeshTextNumbers::ReadInteger(aNext, aNext);
    aCounts[1] = MeshTextNumbers::ReadInteger(aNext, aNext);
  }
  const int aNbVerts = clampCount(aCounts[0]);
  const int aNbFaces = clampCount(aCounts[1]);
  if (theToProbe)
    return true;
  if (aNbVerts == 0 || aNbFaces == 0)
  {
    aMessenger->Send(TCollection_AsciiString("File '") + thePath + "' defines an empty mesh!", Message_Fail);
    return false;
  }

  const Standard_Integer aLimitMiB = MemoryLimitMiB();
  if (aLimitMiB >= 1)
  {
    const int64_t anEstimate = 3 * ((int64_t(aNbVerts) * 16) / THE_MIB + (int64_t(aNbFaces) * 16) / THE_MIB);
    if (anEstimate >= aLimitMiB)
    {
      aMessenger->Send(TCollection_AsciiString("OFF file contains ") + aNbFaces + " elements and " + aNbVerts
                         + " vertices" + "\nrequires ~" + Standard_Integer(anEstimate) + " MiB of memory"
                         + "\nwhile only " + aLimitMiB + " MiB are available", Message_Fail);
      return false;
    }
  }

  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, false);
  // Counts from the header size the vectors only as far as the file could
  // hold them: a vertex line takes at least 6 bytes, a face line 8.
  aMesh->myPositions.SetIncrement(std::max(256, std::min<int>(aNbVerts, int(std::min<int64_t>(aFile.myFileSize / 6, INT_MAX)))));
  aMesh->myElements.SetIncrement(std::max(256, std::min<int>(aNbFaces, int(std::min<int64_t>(aFile.myFileSize / 8, INT_MAX)))));
  FaceSentry aSentry(this, aMesh, TCollection_AsciiString());

  const TCollection_AsciiString aSyntaxMsg("Invalid OFF syntax at line ");
  const bool hasConversion = !myCoordSysConverter.IsEmpty();

  while (aMesh->myPositions.Length() < aNbVerts)
  {
    if (!aProgress.More(aFile.myFile))
      return false;
    const char* aPos = readLine();
    if (aPos == nullptr)
      break;
    const char* anEnd = aPos + std::strlen(aPos);
    gp_XYZ aPnt;
    for (int aCoord = 1; aCoord <= 3; ++aCoord)
    {
      aPnt.SetCoord(aCoord, MeshTextNumbers::ReadReal(aPos, anEnd, aNext));
      if (aCoord == 3 && aNext == aPos)
      {
        aMessenger->Send(aSyntaxMsg + aLineNb, Message_Fail);
        return false;
      }
      aPos = aNext;
    }
    if (hasConversion)
      myCoordSysConverter.TransformPosition(aPnt);
    aMesh->myPositions.Append(NCollection_Vec3<float>(float(aPnt.X()), float(aPnt.Y()), float(aPnt.Z())));
  }

  const int aNbNodes = aMesh->myPositions.Length();
  int aNbSplit = 0, aNbSkipped = 0, aNbOutOfRange = 0;
  NCollection_Array1<int> aPolygon(1, THE_MAX_POLYGON);
  for (;;)
  {
    if (!aProgress.More(aFile.myFile))
      return false;
    const char* aPos = readLine();
    if (aPos == nullptr)
      break;
    const long long aCount = MeshTextNumbers::ReadInteger(aPos, aNext);
    if (aCount < 3)
    {
      ++aNbSkipped;
      continue;
    }
    if (aCount > THE_MAX_POLYGON)
    {
      // More indices than a line piece can hold: some are bound to be missing.
      aMessenger->Send(aSyntaxMsg + aLineNb, Message_Fail);
      return false;
    }
    const int aNb = int(aCount);
    bool isInRange = true;
    for (int i = 1; i <= aNb; ++i)
    {
      const char* aPos = aNext;
      const long long anIndex = MeshTextNumbers::ReadInteger(aPos, aNext);
      if (aNext == aPos)
      {
        aMessenger->Send(aSyntaxMsg + aLineNb, Message_Fail);
        return false;
      }
      isInRange = isInRange && anIndex >= 0 && anIndex < aNbNodes;
      aPolygon.ChangeValue(i) = int(anIndex);
    }
    // Elements must name existing nodes: the rest of the program indexes with them unchecked.
    if (!isInRange)
    {
      ++aNbOutOfRange;
      continue;
    }
    if (aNb == 3)
      aMesh->myElements.Append(NCollection_Vec4<int>(aPolygon(1), aPolygon(2), aPolygon(3), -1));
    else if (aNb == 4)
      aMesh->myElements.Append(NCollection_Vec4<int>(aPolygon(1), aPolygon(2), aPolygon(3), aPolygon(4)));
    else
    {
      const NCollection_Array1<int> aCorners(aPolygon.ChangeFirst(), 1, aNb);
      MeshData_Tools::TriangulatePolygon(*aMesh, aCorners);
      ++aNbSplit;
    }
  }

  const MeshData_Tools::NonFiniteReport aNonFinite = MeshData_Tools::RemoveNonFiniteNodes(*aMesh);
  aSentry.PushFace();
  warnAboutElements(aNbVerts, aNbNodes, aNbSplit, aNbSkipped, aNbOutOfRange);
  MeshReaderTools::WarnNonFinite("OFF", aNonFinite);
  aProgress.Finish();
  return true;
}
