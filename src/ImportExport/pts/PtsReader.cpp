#include <PtsReader.h>

#include <FileSentry.h>
#include <MeshReaderTools.h>
#include <MeshTextNumbers.h>
#include <UnitsTools.h>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Standard_CLocaleSentry.hxx>
#include <TopoDS_Compound.hxx>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
  using MeshReaderTools::THE_MIB;
  const int THE_NB_HEAD_SAMPLES = 50;
  const int THE_NB_SAMPLES = 100;
  // Files from this size on are also sampled near their end.
  const int64_t THE_TAIL_SAMPLE_MIN_SIZE = 25500;
  const int64_t THE_TAIL_SAMPLE_BYTES = 12750;
  // The shortest point line, "0 0 0\n": caps what a claimed count can allocate.
  const int64_t THE_MIN_POINT_LINE = 6;

  //! Columns a point line holds.
  enum PointColumns : int
  {
    PointColumns_Invalid = 0,
    PointColumns_Position = 3,
    PointColumns_Intensity = 4,
    PointColumns_Color = 7
  };

  //! The colour byte of a channel value: the low byte of its integer part.
  unsigned char colorByte(const double theValue)
  {
    if (!(std::abs(theValue) < 9.0e18))
      return 0;
    return (unsigned char)(uint64_t(int64_t(theValue)) & 0xFF);
  }

  //! Parses one point line; what a missing value leaves untouched stays as given.
  PointColumns parsePoint(const char* theLine, gp_XYZ& thePnt, float& theIntensity,
                          NCollection_Vec4<unsigned char>& theColor)
  {
    const char* anEnd = theLine + std::strlen(theLine);
    const char* aPos = theLine;
    const char* aNext = theLine;
    for (int aCoord = 1; aCoord <= 3; ++aCoord)
    {
      thePnt.SetCoord(aCoord, MeshTextNumbers::ReadReal(aPos, anEnd, aNext));
      if (aCoord == 3 && aNext == aPos)
        return PointColumns_Invalid;
      aPos = aNext;
    }
    const double anIntensity = MeshTextNumbers::ReadReal(aPos, anEnd, aNext);
    if (aNext == aPos)
      return PointColumns_Position;
    theIntensity = float(anIntensity);
    aPos = aNext;
    for (int aChannel = 0; aChannel < 3; ++aChannel)
    {
      // A missing value reads as 0 and is stored as such.
      const double aValue = MeshTextNumbers::ReadReal(aPos, anEnd, aNext);
      theColor[aChannel] = colorByte(aValue);
      if (aChannel == 2 && aNext == aPos)
        return PointColumns_Intensity;
      aPos = aNext;
    }
    return PointColumns_Color;
  }
}

void PtsReader::StaticInit()
{
  UnitsTools::DefineStaticUnitsOption("XPTS", "read.pts.unit", LengthUnit_M);
}

PtsReader::PtsReader()
{
  myCoordSysConverter.SetInputLengthUnit(MeshReaderTools::FileLengthUnit("read.pts.unit"));
}

bool PtsReader::performMesh(const TCollection_AsciiString& thePath,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress,
                            const bool theToProbe)
{
  Standard_CLocaleSentry aLocaleSentry;
  FileSentry aFile(thePath);
  if (!MeshReaderTools::IsReadable(aFile, thePath))
    return false;

  char aFirstLine[256];
  if (std::fgets(aFirstLine, 255, aFile.myFile) == nullptr)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath + "' is empty", Message_Fail);
    return false;
  }
  const double aCountValue = Strtod(aFirstLine, nullptr);
  if (!(aCountValue >= 1.0) || aCountValue != std::floor(aCountValue))
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath + "' has not PTS header", Message_Fail);
    return false;
  }
  // Beyond 2^53 a double no longer tells whole numbers apart; no file holds that many lines anyway.
  const int64_t aNbPoints = int64_t(std::min(aCountValue, 9007199254740992.0));
  const off_t aDataStart = ::ftello(aFile.myFile);

  // Sampling decides the columns for the whole file.
  NCollection_Sequence<gp_Pnt> aSamples;
  bool hasIntensity = true, hasColor = true;
  bool isSampled = false;
  {
    int aLineNb = 2;
    for (int aNbSampled = 0; aNbSampled < THE_NB_SAMPLES; ++aNbSampled)
    {
      if (aNbSampled == THE_NB_HEAD_SAMPLES && aFile.myFileSize >= THE_TAIL_SAMPLE_MIN_SIZE)
      {
        if (::fseeko(aFile.myFile, off_t(aFile.myFileSize - THE_TAIL_SAMPLE_BYTES), SEEK_SET) != 0)
          break;
        aFile.myReader.Clear();
        if (!aFile.ReadLine()) // the partial line at the jump
          break;
      }
      if (!aFile.ReadLine())
        break;
      gp_XYZ aPnt;
      float anIntensity = 0.0f;
      NCollection_Vec4<unsigned char> aColor(255, 255, 255, 255);
      const PointColumns aColumns = parsePoint(aFile.myLine, aPnt, anIntensity, aColor);
      if (aColumns == PointColumns_Invalid)
      {
        Message::DefaultMessenger()->Send(TCollection_AsciiString("Invalid PTS syntax at line ") + aLineNb, Message_Fail);
        return false;
      }
      hasIntensity = hasIntensity && aColumns != PointColumns_Position;
      hasColor = hasColor && aColumns == PointColumns_Color;
      // Points that are not finite are skipped on reading: they must not move the origin.
      if (std::isfinite(aPnt.X()) && std::isfinite(aPnt.Y()) && std::isfinite(aPnt.Z()))
        aSamples.Append(gp_Pnt(aPnt));
      ++aLineNb;
    }
    aFile.myReader.Clear();
    isSampled = ::fseeko(aFile.myFile, aDataStart, SEEK_SET) == 0 && aLineNb > 2;
  }
  if (!isSampled || theToProbe)
    return isSampled;

  MeshReaderTools::TextProgress aProgress(theProgress, "Reading text PTS file", aFile.myFileSize);

  const Standard_Integer aLimitMiB = MemoryLimitMiB();
  if (aLimitMiB > 0)
  {
    const int64_t anEstimate = 2 * ((24 * std::min<int64_t>(aNbPoints, INT64_MAX / 48)) / THE_MIB);
    if (anEstimate >= aLimitMiB)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("PTS file contains ")
                                          + TCollection_AsciiString(std::to_string(aNbPoints).c_str()) + " vertices"
                                          + "\nrequires ~" + TCollection_AsciiString(std::to_string(anEstimate).c_str())
                                          + " MiB of memory" + "\nwhile only " + aLimitMiB + " MiB are available",
                                        Message_Fail);
      return false;
    }
  }

  gp_XYZ anOrigin = MeshData_Data::EstimateOrigin(aSamples, gp_Pnt(0.0, 0.0, 0.0));
  const bool hasOrigin = anOrigin.X() != 0.0 || anOrigin.Y() != 0.0 || anOrigin.Z() != 0.0;
  if (hasOrigin)
    myCoordSysConverter.TransformPosition(anOrigin);
  const bool hasConversion = !myCoordSysConverter.IsEmpty();

  NCollection_Sequence<TopoDS_Face> aFaces;
  quorvane::handle<MeshData_Data> aBlock;
  quorvane::handle<MeshData_ScalarProperty> anIntensities;
  Standard_Integer aSharedId = 0;
  TCollection_AsciiString aSharedQuantityId;
  int64_t aRemaining = aNbPoints;
  int64_t aNbStored = 0;
  Standard_Integer aBlockSize = 0;
  int64_t aLineNb = 1;
  int aNbNonFinite = 0;
  Standard_Integer aNbBlockLines = 0; // point lines of the open block, kept or skipped
  bool isStopped = false;
  const auto closeBlock = [&]()
  {
    if (!aBlock.IsNull() && aBlock->myPositions.Length() > 0)
      aFaces.Append(MeshData_Data::MakeFace(aBlock));
    aBlock.Nullify();
    anIntensities.Nullify();
  };

  while (aFile.ReadLine())
  {
    ++aLineNb;
    if (!aProgress.More(aFile.myFile))
    {
      isStopped = true;
      break;
    }

    if (aBlock.IsNull())
    {
      // What the file can hold bounds the block too, whatever the count line claims.
      const int64_t aFileRoom = (aFile.myFileSize - int64_t(aDataStart)) / THE_MIN_POINT_LINE + 1 - aNbStored;
      aBlockSize = Standard_Integer(std::max<int64_t>(1, std::min<int64_t>(std::min<int64_t>(aRemaining, THE_BLOCK_SIZE), aFileRoom)));
      aBlock = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, hasIntensity);
      aNbBlockLines = 0;
      aBlock->myPositions.SetIncrement(aBlockSize);
      if (hasColor)
        aBlock->myColors.SetIncrement(aBlockSize);
      if (hasIntensity)
      {
        anIntensities = new MeshData_ScalarProperty("intensity", MeshData_Property::MappingType_Nodal, aBlockSize);
        if (aFaces.IsEmpty())
        {
          aSharedId = aBlock->myId;
          aSharedQuantityId = anIntensities->myId;
        }
        aBlock->myId = aSharedId;
        anIntensities->myId = aSharedQuantityId;
        aBlock->myNodalQuantities.Append(anIntensities);
      }
    }

    gp_XYZ aPnt;
    float anIntensity = 0.0f;
    NCollection_Vec4<unsigned char> aColor(255, 255, 255, 255);
    if (parsePoint(aFile.myLine, aPnt, anIntensity, aColor) == PointColumns_Invalid)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Invalid PTS syntax at line ")
                                          + TCollection_AsciiString(std::to_string(aLineNb).c_str()),
                                        Message_Fail);
      isStopped = true;
      break;
    }
    if (hasConversion)
      myCoordSysConverter.TransformPosition(aPnt);
    if (hasOrigin)
      aPnt -= anOrigin;
    const NCollection_Vec3<float> aNode(float(aPnt.X()), float(aPnt.Y()), float(aPnt.Z()));
    ++aNbStored;
    ++aNbBlockLines;
    if (!MeshReaderTools::IsFinite(aNode))
      ++aNbNonFinite;
    else
    {
      aBlock->myPositions.Append(aNode);
      if (hasIntensity)
      {
        anIntensities->myValues.Append(anIntensity);
        if (!std::isnan(anIntensity))
        {
          const double aValue = anIntensity;
          if (!anIntensities->HasRange())
            anIntensities->myMinValue = anIntensities->myMaxValue = aValue;
          else
          {
            anIntensities->myMinValue = std::min(anIntensities->myMinValue, aValue);
            anIntensities->myMaxValue = std::max(anIntensities->myMaxValue, aValue);
          }
        }
      }
      if (hasColor)
        aBlock->myColors.Append(NCollection_Vec4<unsigned char>(aColor[0], aColor[1], aColor[2], 255));
    }

    if (aNbBlockLines >= aBlockSize)
    {
      closeBlock();
      aRemaining -= aBlockSize;
      if (aRemaining <= 0)
        break;
    }
  }
  closeBlock();
  if (aNbNonFinite > 0)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("PTS reader, ") + aNbNonFinite
                                        + " point(s) with NaN or infinite coordinates have been skipped",
                                      Message_Warning);
  if (aFaces.IsEmpty())
  {
    if (!isStopped)
      Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath
                                          + "' holds no point with finite coordinates",
                                        Message_Fail);
    return false;
  }

  if (hasIntensity)
  {
    double aMax = 0.0;
    for (const TopoDS_Face& aFace : aFaces)
    {
      TopLoc_Location aLoc;
      const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(aFace, aLoc));
      const quorvane::handle<MeshData_ScalarProperty>& aProp = aMesh->myNodalQuantities.First();
      if (aProp->HasRange())
        aMax = std::max(aMax, aProp->myMaxValue);
    }
    double aRange = 2048.0;
    while (aRange < aMax)
      aRange *= 2.0;
    for (const TopoDS_Face& aFace : aFaces)
    {
      TopLoc_Location aLoc;
      const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(aFace, aLoc));
      aMesh->myNodalQuantities.First()->myMinValue = -aRange;
      aMesh->myNodalQuantities.First()->myMaxValue = aRange;
    }
  }

  TopoDS_Shape aResult;
  if (aFaces.Length() == 1)
    aResult = aFaces.First();
  else
  {
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    int aSection = 1;
    for (const TopoDS_Face& aFace : aFaces)
    {
      aBuilder.Add(aCompound, aFace);
      RWMesh_NodeAttributes anAttribs;
      anAttribs.Name = TCollection_AsciiString("sec") + aSection++;
      myAttribMap.Bind(aFace, anAttribs);
    }
    aResult = aCompound;
  }
  if (hasOrigin)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(anOrigin));
    aResult.Location(TopLoc_Location(aTrsf));
  }
  myRootShapes.Append(aResult);

  if (isStopped)
    return false;
  if (aNbStored < aNbPoints)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("PTS reader, the file defines ")
                                        + TCollection_AsciiString(std::to_string(aNbPoints).c_str()) + " points but holds "
                                        + TCollection_AsciiString(std::to_string(aNbStored).c_str()),
                                      Message_Warning);
  aProgress.Finish();
  return true;
}
