#include <pts/PtsReader.h>

#include <FileSentry.h>
#include <common/MeshReaderTools.h>
#include <common/MeshTextNumbers.h>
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
  // The count line is read into a buffer of this size; a longer line is cut.
  const int THE_COUNT_LINE_SIZE = 256;
  // Whole numbers stay exact in a double up to 2^53; no file holds more lines.
  const double THE_MAX_EXACT_COUNT = 9007199254740992.0;
  // Bytes a point costs while read (position, colour, intensity and the
  // block's growth); the estimate is doubled for the copies made afterwards.
  const int64_t THE_BYTES_PER_POINT = 24;
  // The colour scale of intensities spans at least [-2048, 2048], doubled
  // until it holds the largest value.
  const double THE_MIN_INTENSITY_RANGE = 2048.0;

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

  //! The point count of the first line; false (reported) for an empty file
  //! or a first line that is no positive whole number.
  bool readCount(FileSentry& theFile, const TCollection_AsciiString& thePath, int64_t& theNbPoints)
  {
    char aFirstLine[THE_COUNT_LINE_SIZE];
    if (std::fgets(aFirstLine, THE_COUNT_LINE_SIZE - 1, theFile.myFile) == nullptr)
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
    theNbPoints = int64_t(std::min(aCountValue, THE_MAX_EXACT_COUNT));
    return true;
  }

  //! What sampling the first lines (and, for larger files, lines near the
  //! end) tells about the whole file.
  struct PtsSamples
  {
    NCollection_Sequence<gp_Pnt> Points; //!< the finite sampled points
    bool HasIntensity = true;
    bool HasColor = true;
    bool IsSampled = false; //!< at least one line sampled and the file rewound to theDataStart
  };

  //! Samples point lines to decide the columns for the whole file; false
  //! (reported) on a line that is no point.
  bool samplePoints(FileSentry& theFile, const off_t theDataStart, PtsSamples& theSamples)
  {
    int aLineNb = 2;
    for (int aNbSampled = 0; aNbSampled < THE_NB_SAMPLES; ++aNbSampled)
    {
      if (aNbSampled == THE_NB_HEAD_SAMPLES && theFile.myFileSize >= THE_TAIL_SAMPLE_MIN_SIZE)
      {
        if (::fseeko(theFile.myFile, off_t(theFile.myFileSize - THE_TAIL_SAMPLE_BYTES), SEEK_SET) != 0)
          break;
        theFile.myReader.Clear();
        if (!theFile.ReadLine()) // the partial line at the jump
          break;
      }
      if (!theFile.ReadLine())
        break;
      gp_XYZ aPnt;
      float anIntensity = 0.0f;
      NCollection_Vec4<unsigned char> aColor(255, 255, 255, 255);
      const PointColumns aColumns = parsePoint(theFile.myLine, aPnt, anIntensity, aColor);
      if (aColumns == PointColumns_Invalid)
      {
        Message::DefaultMessenger()->Send(TCollection_AsciiString("Invalid PTS syntax at line ") + aLineNb, Message_Fail);
        return false;
      }
      theSamples.HasIntensity = theSamples.HasIntensity && aColumns != PointColumns_Position;
      theSamples.HasColor = theSamples.HasColor && aColumns == PointColumns_Color;
      // Points that are not finite are skipped on reading: they must not move the origin.
      if (std::isfinite(aPnt.X()) && std::isfinite(aPnt.Y()) && std::isfinite(aPnt.Z()))
        theSamples.Points.Append(gp_Pnt(aPnt));
      ++aLineNb;
    }
    theFile.myReader.Clear();
    theSamples.IsSampled = ::fseeko(theFile.myFile, theDataStart, SEEK_SET) == 0 && aLineNb > 2;
    return true;
  }

  //! False (reported) when theNbPoints would not fit into the memory limit.
  bool fitsMemory(const int64_t theNbPoints, const Standard_Integer theLimitMiB)
  {
    if (theLimitMiB <= 0)
      return true;
    const int64_t anEstimate =
      2 * ((THE_BYTES_PER_POINT * std::min<int64_t>(theNbPoints, INT64_MAX / (2 * THE_BYTES_PER_POINT))) / THE_MIB);
    if (anEstimate < theLimitMiB)
      return true;
    Message::DefaultMessenger()->Send(TCollection_AsciiString("PTS file contains ")
                                        + TCollection_AsciiString(std::to_string(theNbPoints).c_str()) + " vertices"
                                        + "\nrequires ~" + TCollection_AsciiString(std::to_string(anEstimate).c_str())
                                        + " MiB of memory" + "\nwhile only " + theLimitMiB + " MiB are available",
                                      Message_Fail);
    return false;
  }

  //! The meshes of a cloud, one face per block of points: every block shares
  //! the first one's mesh id and intensity quantity id.
  class PtsBlocks
  {
  public:
    PtsBlocks(const bool theHasIntensity, const bool theHasColor)
    : myHasIntensity(theHasIntensity),
      myHasColor(theHasColor)
    {
    }

    bool IsOpen() const { return !myBlock.IsNull(); }
    //! Point lines of the open block, kept or skipped.
    Standard_Integer NbLines() const { return myNbLines; }

    //! Starts a block of room for theSize points.
    void Open(const Standard_Integer theSize)
    {
      myBlock = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, myHasIntensity);
      myNbLines = 0;
      myBlock->myPositions.SetIncrement(theSize);
      if (myHasColor)
        myBlock->myColors.SetIncrement(theSize);
      if (myHasIntensity)
      {
        myIntensities = new MeshData_ScalarProperty("intensity", MeshData_Property::MappingType_Nodal, theSize);
        if (myFaces.IsEmpty())
        {
          mySharedId = myBlock->myId;
          mySharedQuantityId = myIntensities->myId;
        }
        myBlock->myId = mySharedId;
        myIntensities->myId = mySharedQuantityId;
        myBlock->myNodalQuantities.Append(myIntensities);
      }
    }

    //! Counts one point line of the open block and keeps its point.
    void Add(const NCollection_Vec3<float>& theNode, const float theIntensity,
             const NCollection_Vec4<unsigned char>& theColor)
    {
      ++myNbLines;
      myBlock->myPositions.Append(theNode);
      if (myHasIntensity)
      {
        myIntensities->myValues.Append(theIntensity);
        if (!std::isnan(theIntensity))
        {
          const double aValue = theIntensity;
          if (!myIntensities->HasRange())
            myIntensities->myMinValue = myIntensities->myMaxValue = aValue;
          else
          {
            myIntensities->myMinValue = std::min(myIntensities->myMinValue, aValue);
            myIntensities->myMaxValue = std::max(myIntensities->myMaxValue, aValue);
          }
        }
      }
      if (myHasColor)
        myBlock->myColors.Append(NCollection_Vec4<unsigned char>(theColor[0], theColor[1], theColor[2], 255));
    }

    //! Counts one point line of the open block that is skipped.
    void Skip() { ++myNbLines; }

    //! Ends the open block; a block without points makes no face.
    void Close()
    {
      if (!myBlock.IsNull() && myBlock->myPositions.Length() > 0)
        myFaces.Append(MeshData_Data::MakeFace(myBlock));
      myBlock.Nullify();
      myIntensities.Nullify();
    }

    //! Gives every block one symmetric intensity range, so that they share a colour scale.
    void ShareIntensityRange()
    {
      if (!myHasIntensity)
        return;
      double aMax = 0.0;
      for (const TopoDS_Face& aFace : myFaces)
      {
        const quorvane::handle<MeshData_ScalarProperty>& aProp = meshOf(aFace)->myNodalQuantities.First();
        if (aProp->HasRange())
          aMax = std::max(aMax, aProp->myMaxValue);
      }
      double aRange = THE_MIN_INTENSITY_RANGE;
      while (aRange < aMax)
        aRange *= 2.0;
      for (const TopoDS_Face& aFace : myFaces)
      {
        const quorvane::handle<MeshData_Data> aMesh = meshOf(aFace);
        aMesh->myNodalQuantities.First()->myMinValue = -aRange;
        aMesh->myNodalQuantities.First()->myMaxValue = aRange;
      }
    }

    const NCollection_Sequence<TopoDS_Face>& Faces() const { return myFaces; }

  private:
    static quorvane::handle<MeshData_Data> meshOf(const TopoDS_Face& theFace)
    {
      TopLoc_Location aLoc;
      return quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(theFace, aLoc));
    }

  private:
    NCollection_Sequence<TopoDS_Face> myFaces;
    quorvane::handle<MeshData_Data> myBlock;
    quorvane::handle<MeshData_ScalarProperty> myIntensities;
    Standard_Integer mySharedId = 0;
    TCollection_AsciiString mySharedQuantityId;
    Standard_Integer myNbLines = 0;
    const bool myHasIntensity;
    const bool myHasColor;
  };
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

  int64_t aNbPoints = 0;
  if (!readCount(aFile, thePath, aNbPoints))
    return false;
  const off_t aDataStart = ::ftello(aFile.myFile);

  PtsSamples aSamples;
  if (!samplePoints(aFile, aDataStart, aSamples))
    return false;
  if (!aSamples.IsSampled || theToProbe)
    return aSamples.IsSampled;

  MeshReaderTools::TextProgress aProgress(theProgress, "Reading text PTS file", aFile.myFileSize);
  if (!fitsMemory(aNbPoints, MemoryLimitMiB()))
    return false;

  gp_XYZ anOrigin = MeshData_Data::EstimateOrigin(aSamples.Points, gp_Pnt(0.0, 0.0, 0.0));
  const bool hasOrigin = anOrigin.X() != 0.0 || anOrigin.Y() != 0.0 || anOrigin.Z() != 0.0;
  if (hasOrigin)
    myCoordSysConverter.TransformPosition(anOrigin);
  const bool hasConversion = !myCoordSysConverter.IsEmpty();

  PtsBlocks aBlocks(aSamples.HasIntensity, aSamples.HasColor);
  int64_t aRemaining = aNbPoints;
  int64_t aNbStored = 0;
  Standard_Integer aBlockSize = 0;
  int64_t aLineNb = 1;
  int aNbNonFinite = 0;
  bool isStopped = false;
  while (aFile.ReadLine())
  {
    ++aLineNb;
    if (!aProgress.More(aFile.myFile))
    {
      isStopped = true;
      break;
    }

    if (!aBlocks.IsOpen())
    {
      // What the file can hold bounds the block too, whatever the count line claims.
      const int64_t aFileRoom = (aFile.myFileSize - int64_t(aDataStart)) / THE_MIN_POINT_LINE + 1 - aNbStored;
      aBlockSize = Standard_Integer(std::max<int64_t>(1, std::min<int64_t>(std::min<int64_t>(aRemaining, THE_BLOCK_SIZE), aFileRoom)));
      aBlocks.Open(aBlockSize);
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
    if (!MeshReaderTools::IsFinite(aNode))
    {
      ++aNbNonFinite;
      aBlocks.Skip();
    }
    else
      aBlocks.Add(aNode, anIntensity, aColor);

    if (aBlocks.NbLines() >= aBlockSize)
    {
      aBlocks.Close();
      aRemaining -= aBlockSize;
      if (aRemaining <= 0)
        break;
    }
  }
  aBlocks.Close();
  if (aNbNonFinite > 0)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("PTS reader, ") + aNbNonFinite
                                        + " point(s) with NaN or infinite coordinates have been skipped",
                                      Message_Warning);
  if (aBlocks.Faces().IsEmpty())
  {
    if (!isStopped)
      Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath
                                          + "' holds no point with finite coordinates",
                                        Message_Fail);
    return false;
  }
  aBlocks.ShareIntensityRange();
  addCloud(aBlocks.Faces(), hasOrigin, anOrigin);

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

void PtsReader::addCloud(const NCollection_Sequence<TopoDS_Face>& theFaces, const bool theHasOrigin,
                         const gp_XYZ& theOrigin)
{
  TopoDS_Shape aResult;
  if (theFaces.Length() == 1)
    aResult = theFaces.First();
  else
  {
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    int aSection = 1;
    for (const TopoDS_Face& aFace : theFaces)
    {
      aBuilder.Add(aCompound, aFace);
      RWMesh_NodeAttributes anAttribs;
      anAttribs.Name = TCollection_AsciiString("sec") + aSection++;
      myAttribMap.Bind(aFace, anAttribs);
    }
    aResult = aCompound;
  }
  if (theHasOrigin)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theOrigin));
    aResult.Location(TopLoc_Location(aTrsf));
  }
  myRootShapes.Append(aResult);
}
