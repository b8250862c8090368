#include <ply/PlyWriter.h>

#include <FileProperties.h>
#include <common/MeshWriterTools.h>
#include <Tools.h>
#include <VelkDefaultStyle.h>
#include <UnitsTools.h>
#include <ZelDocumentExplorer.h>
#include <ZelExportFaceIterator.h>

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_FileTransaction.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Quantity_Color.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <vector>

//! The bytes an encoder holds, for the writer's budget of blocks encoded ahead.
inline size_t HeldBytes(const PlyRowEncoder& theEncoder)
{
  return theEncoder.Capacity();
}

namespace
{
  //! A property name the format can hold: no blanks, shorter than a word, not empty.
  TCollection_AsciiString propertyName(const TCollection_AsciiString& theName)
  {
    TCollection_AsciiString aName = theName.IsEmpty() ? TCollection_AsciiString("_") : theName;
    for (int aChar = 1; aChar <= aName.Length(); ++aChar)
    {
      if ((unsigned char)aName.Value(aChar) <= ' ')
        aName.SetValue(aChar, '_');
    }
    if (aName.Length() >= PLY_WORD_SIZE)
      aName.Trunc(PLY_WORD_SIZE - 1);
    return aName;
  }

  //! Linear component to the nearest sRGB byte: rounded, so that white stays 255.
  double toSRGBByte(const double theLinear)
  {
    const double anSRGB = Quantity_Color::Convert_LinearRGB_To_sRGB(theLinear);
    return std::round(Max(0.0, Min(1.0, anSRGB)) * 255.0);
  }

  //! Quantities of theMesh (may be null) by the names of theNames, null where it has none.
  void lookupQuantities(const quorvane::handle<MeshData_Data>& theMesh,
                        const NCollection_IndexedMap<TCollection_AsciiString>& theNames, const bool theIsNodal,
                        std::vector<quorvane::handle<MeshData_ScalarProperty>>& theQuantities)
  {
    theQuantities.assign(size_t(theNames.Extent()), quorvane::handle<MeshData_ScalarProperty>());
    if (theMesh.IsNull())
      return;
    for (int anIndex = 1; anIndex <= theNames.Extent(); ++anIndex)
    {
      if (theIsNodal)
        theMesh->FindNodalQuantity(theNames.FindKey(anIndex), theQuantities[size_t(anIndex - 1)]);
      else
        theMesh->FindElementalQuantity(theNames.FindKey(anIndex), theQuantities[size_t(anIndex - 1)]);
    }
  }

  //! The export walk with the styles of the nodes resolved per face.
  template <class FaceFunc>
  void forEachStyledFace(const quorvane::handle<TDocStd_Document>& theDoc, const NCollection_Sequence<TDF_Label>& theRoots,
                         const NCollection_Map<TCollection_AsciiString>& theIds, const FaceFunc& theFunc)
  {
    for (ZelDocumentExplorer anExp(theDoc, theRoots, ZelDocumentExplorer::OnlyLeafNodes); anExp.More(); anExp.Next())
    {
      const ZelDocumentNode& aNode = anExp.Current();
      if (!theIds.Contains(aNode.Id))
        continue;
      for (ZelExportFaceIterator aFaceIter(aNode.Label, aNode.Location, true, aNode.Style); aFaceIter.More();
           aFaceIter.Next())
      {
        if (!theFunc(aFaceIter))
          return;
      }
    }
  }

  //! Puts values into an encoder of rows.
  struct EncoderSink
  {
    static const bool IsDirect = false;
    PlyRowEncoder& Encoder;
    bool Put(const e_ply_type theType, const double theValue, const bool theIsLast)
    {
      return Encoder.Put(theType, theValue, theIsLast);
    }
  };

  //! Puts values straight into the file, one call each.
  struct FileSink
  {
    static const bool IsDirect = true;
    p_ply Ply;
    bool Put(const e_ply_type, const double theValue, const bool) { return ply_write(Ply, theValue) == 1; }
  };

  const int THE_ROWS_PER_BLOCK = 16384;

  //! Writes rows theLower .. theLower + theNbRows - 1 of an element: blocks of
  //! rows are encoded on all threads and written in order. theRow(sink, row)
  //! puts the values of one row and answers false to stop the write. A block
  //! where it did is written again one value at a time, so that the faults
  //! are reported as a plain write reports them. theOnRows(count) follows
  //! each block and answers false on a user break, which ends the rows (true).
  template <class RowFunc, class ProgressFunc>
  bool writeRows(const p_ply thePly, const bool theIsBinary, const int theLower, const int theNbRows,
                 const RowFunc& theRow, const ProgressFunc& theOnRows)
  {
    const int aNbBlocks = (theNbRows + THE_ROWS_PER_BLOCK - 1) / THE_ROWS_PER_BLOCK;
    const auto blockEnd = [&](const int theBlock) { return std::min((theBlock + 1) * THE_ROWS_PER_BLOCK, theNbRows); };
    bool isWritten = true, isBreak = false;
    int aFailed = -1;
    MeshWriterTools::WriteBlocksInOrder(aNbBlocks, PlyRowEncoder(theIsBinary ? PLY_LITTLE_ENDIAN : PLY_ASCII),
      [&](const int theBlock, PlyRowEncoder& theEncoder) {
        theEncoder.Clear();
        EncoderSink aSink{ theEncoder };
        for (int aRow = theBlock * THE_ROWS_PER_BLOCK; aRow < blockEnd(theBlock); ++aRow)
          if (!theRow(aSink, theLower + aRow))
            return false;
        return true;
      },
      [&](const int theBlock, const PlyRowEncoder& theEncoder) {
        const int aNbRows = blockEnd(theBlock) - theBlock * THE_ROWS_PER_BLOCK;
        isWritten = ply_write_encoded(thePly, theEncoder.Data(), theEncoder.Size(), aNbRows) == 1;
        isBreak = isWritten && !theOnRows(aNbRows);
        return isWritten && !isBreak;
      },
      aFailed);
    if (aFailed >= 0)
    {
      FileSink aSink{ thePly };
      for (int aRow = aFailed * THE_ROWS_PER_BLOCK; aRow < blockEnd(aFailed); ++aRow)
        if (!theRow(aSink, theLower + aRow))
          return false;
    }
    return isWritten;
  }

  //! The value of a node or element; -1 when it has none (no quantity, or a
  //! value that is not a number: PLY holds no NaN).
  double quantityValue(const quorvane::handle<MeshData_ScalarProperty>& theQuantity, const int theIndex)
  {
    const float aValue = !theQuantity.IsNull() && theIndex < theQuantity->myValues.Length()
                           ? theQuantity->myValues.Value(theIndex)
                           : -1.0f;
    return std::isfinite(aValue) ? double(aValue) : -1.0;
  }
}

void PlyWriter::plyError(p_ply thePly, const char* theMessage)
{
  void* aData = nullptr;
  if (thePly != nullptr)
    ply_get_ply_user_data(thePly, &aData, nullptr);
  if (aData == nullptr)
    return;
  // errno is the writing thread's own: it is read here, on that thread.
  const int anErrno = errno;
  ErrorState& aState = *static_cast<ErrorState*>(aData);
  {
    std::lock_guard<std::mutex> aLock(aState.Mutex);
    if (aState.IsDropping)
      return;
    if (aState.Error == 0)
      aState.Error = anErrno;
  }
  Message::DefaultMessenger()->Send(TCollection_AsciiString("PLY writer error: ") + theMessage + "\n"
                                      + "while writing file '" + aState.Path + "'",
                                    Message_Fail);
}

void PlyWriter::StaticInit()
{
  const auto aDeclare = [](const char* theName, const char* theOff, const char* theOn) {
    if (Interface_Static::IsPresent(theName))
      return;
    Interface_Static::Init("XPLY", theName, 'e', "");
    Interface_Static::Init("XPLY", theName, '&', "ematch 0");
    Interface_Static::Init("XPLY", theName, '&', (TCollection_AsciiString("eval ") + theOff).ToCString());
    Interface_Static::Init("XPLY", theName, '&', (TCollection_AsciiString("eval ") + theOn).ToCString());
    Interface_Static::SetIVal(theName, 0);
  };
  aDeclare("write.ply.mode", "Binary", "Text");
  aDeclare("write.ply.discardnormals", "Off", "On");
  UnitsTools::DefineStaticUnitsOption("XPLY", "write.ply.unit", LengthUnit_MM);
}

PlyWriter::PlyWriter(const quorvane::handle<ZelDocument>& theDocument,
                     const quorvane::handle<AIS_InteractiveContext>& theContext,
                     const FileFormat theFormat,
                     const ZelExport::PartsFilter theFilter)
: ZelExportMesh(theDocument, theContext, theFormat, theFilter),
  myPly(nullptr),
  myNbNodes(0),
  myNbElements(0),
  myHasNormals(false),
  myHasColors(false),
  myIsBinary(Interface_Static::IVal("write.ply.mode") == 0),
  myToDiscardNormals(Interface_Static::IVal("write.ply.discardnormals") == 1)
{
  myUnitScale = UnitsTools::UnitsScaleFactor(UnitsTools::StaticOptionUnits("xstep.quorvane.unit"),
                                              UnitsTools::StaticOptionUnits("write.ply.unit"));
}

PlyWriter::~PlyWriter()
{
  if (myPly != nullptr)
    ply_close(myPly);
}

void PlyWriter::collectInfo()
{
  myNbNodes = 0;
  myNbElements = 0;
  myHasNormals = false;
  myHasColors = false;
  myNodalNames.Clear();
  myElementalNames.Clear();
  forEachStyledFace(myDocument->Document(), myRoots, myExportedIds, [&](const ZelExportFaceIterator& theFace) {
    myNbNodes += theFace.NbNodes();
    myNbElements += theFace.NbElements();
    const quorvane::handle<MeshData_Data>& aMesh = theFace.MeshData();
    if (!myToDiscardNormals && !myHasNormals)
      myHasNormals = !aMesh.IsNull() ? aMesh->IsPerNode(aMesh->myNormals)
                                     : (!theFace.Triangulation().IsNull() && theFace.Triangulation()->HasNormals());
    myHasColors = myHasColors || theFace.HasFaceColor() || (!aMesh.IsNull() && aMesh->IsPerNode(aMesh->myColors));
    if (!aMesh.IsNull())
    {
      for (NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>::Iterator anIter(aMesh->myNodalQuantities);
           anIter.More(); anIter.Next())
        myNodalNames.Add(anIter.Value()->myName);
      for (NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>::Iterator anIter(aMesh->myElementalQuantities);
           anIter.More(); anIter.Next())
        myElementalNames.Add(anIter.Value()->myName);
    }
    return true;
  });
}

bool PlyWriter::perform(const TCollection_AsciiString& thePath,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  myPath = thePath;
  myFailureText = TCollection_AsciiString("File can not be written!\n") + thePath;
  if (!checkHasExportedNodes())
    return false;
  collectInfo();
  if (!checkHasMeshData(myNbNodes, myNbElements))
    return false;

  Standard_CLocaleSentry aLocaleSentry;
  // Written beside the target, which is replaced only by a finished file.
  OSD_FileTransaction aTransaction;
  const TCollection_AsciiString aWritePath = aTransaction.Add(thePath);
  myErrorState.Path = myPath;
  myErrorState.Error = 0;
  myErrorState.IsDropping = false;
  myPly = aWritePath.IsEmpty() ? nullptr
                               : ply_create(aWritePath.ToCString(), myIsBinary ? PLY_LITTLE_ENDIAN : PLY_ASCII,
                                            plyError, 0, &myErrorState);
  if (myPly == nullptr)
  {
    const int anError = aWritePath.IsEmpty() ? aTransaction.Error() : myErrorState.Error;
    Message::DefaultMessenger()->Send(
      OSD_FileTransaction::WithReason(TCollection_AsciiString("File can not be created!\n") + thePath, anError),
      Message_Fail);
    return false;
  }

  Message_ProgressSentry aPSentry(theProgress, "Writing PLY file", 0.0, 2.0, 1.0);
  // a failed step is reported, a break only drops the file
  const auto aStep = [&](const bool theIsWritten) {
    if (!theIsWritten || aPSentry.UserBreak())
    {
      onWriteFailed(theIsWritten);
      return false;
    }
    aPSentry.Next();
    return true;
  };
  if (!aStep(writeHeader() && writeVertices(theProgress)) || !aStep(writeIndices(theProgress)))
    return false;
  const int isClosed = ply_close(myPly);
  myPly = nullptr;
  if (isClosed != 1)
  {
    onWriteFailed(false);
    return false;
  }
  if (!aTransaction.Commit())
  {
    myErrorState.Error = aTransaction.Error();
    onWriteFailed(false);
    return false;
  }
  return true;
}

void PlyWriter::onWriteFailed(const bool theIsAborted)
{
  if (myErrorState.Error == 0)
    myErrorState.Error = errno;
  if (myPly != nullptr)
  {
    myErrorState.IsDropping = true;
    ply_close(myPly);
    myErrorState.IsDropping = false;
    myPly = nullptr;
  }
  // The temporary goes with the transaction; the target was never touched.
  if (!theIsAborted)
    Message::DefaultMessenger()->Send(OSD_FileTransaction::WithReason(myFailureText, myErrorState.Error), Message_Fail);
}

bool PlyWriter::writeHeader()
{
  bool isOk = ply_add_element(myPly, "vertex", myNbNodes) == 1;
  for (const char* aName : {"x", "y", "z"})
    isOk = isOk && ply_add_scalar_property(myPly, aName, PLY_FLOAT) == 1;
  if (myHasNormals)
  {
    for (const char* aName : {"nx", "ny", "nz"})
      isOk = isOk && ply_add_scalar_property(myPly, aName, PLY_FLOAT) == 1;
  }
  if (myHasColors)
  {
    for (const char* aName : {"red", "green", "blue"})
      isOk = isOk && ply_add_scalar_property(myPly, aName, PLY_UCHAR) == 1;
  }
  for (NCollection_IndexedMap<TCollection_AsciiString>::Iterator anIter(myNodalNames); anIter.More(); anIter.Next())
    isOk = isOk && ply_add_scalar_property(myPly, propertyName(anIter.Value()).ToCString(), PLY_FLOAT) == 1;
  isOk = isOk && ply_add_element(myPly, "face", myNbElements) == 1
         && ply_add_list_property(myPly, "vertex_index", PLY_UCHAR, PLY_UINT) == 1;
  for (NCollection_IndexedMap<TCollection_AsciiString>::Iterator anIter(myElementalNames); anIter.More(); anIter.Next())
    isOk = isOk && ply_add_scalar_property(myPly, propertyName(anIter.Value()).ToCString(), PLY_FLOAT) == 1;

  NCollection_IndexedMap<TCollection_AsciiString> aComments;
  if (const quorvane::handle<TCollection_HAsciiString>* aText =
        myDocument->FileProps()->Seek(FileProperty::THE_COMMENTS_ID))
  {
    if (!aText->IsNull())
      Tools::SplitLines((*aText)->String(), aComments);
  }
  aComments.Add(TCollection_AsciiString(MeshWriterTools::THE_EXPORT_COMMENT));
  for (NCollection_IndexedMap<TCollection_AsciiString>::Iterator anIter(aComments); anIter.More(); anIter.Next())
  {
    // a line the format cannot hold is cut to its longest length
    TCollection_AsciiString aLine = anIter.Value();
    if (aLine.Length() >= PLY_LINE_SIZE)
      aLine.Trunc(PLY_LINE_SIZE - 1);
    isOk = isOk && ply_add_comment(myPly, aLine.ToCString()) == 1;
  }
  return isOk && ply_write_header(myPly) == 1;
}

bool PlyWriter::writeVertices(const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  Quantity_Color aDefColor(Quantity_NameOfColor(212));
  if (!DefaultStyle().IsNull() && !DefaultStyle()->ShadingAspect().IsNull())
    aDefColor = DefaultStyle()->ShadingAspect()->Material(Aspect_TOFM_FRONT_SIDE).Color();

  Message_ProgressSentry aPSentry(theProgress, "Vertex data", 0.0, double(myNbNodes), 1.0);
  const auto anOnRows = [&aPSentry](const int theNbRows) {
    aPSentry.Next(double(theNbRows));
    return !aPSentry.UserBreak();
  };
  const int aNbQuantities = myNodalNames.Extent();
  bool isOk = true, isBreak = false;
  std::vector<quorvane::handle<MeshData_ScalarProperty>> aQuantities;
  forEachStyledFace(myDocument->Document(), myRoots, myExportedIds, [&](const ZelExportFaceIterator& theFace) {
    const Quantity_Color aFaceColor = theFace.HasFaceColor() ? theFace.FaceColor().GetRGB() : aDefColor;
    const double aFaceRGB[3] = {toSRGBByte(aFaceColor.Red()), toSRGBByte(aFaceColor.Green()),
                                toSRGBByte(aFaceColor.Blue())};
    const quorvane::handle<MeshData_Data>& aMesh = theFace.MeshData();
    const bool hasNodeColors = !aMesh.IsNull() && aMesh->IsPerNode(aMesh->myColors);
    lookupQuantities(aMesh, myNodalNames, true, aQuantities);
    const gp_Trsf& aTrsf = theFace.Transformation();
    const bool isIdentity = aTrsf.Form() == gp_Identity;
    const bool isReversed = theFace.Face().Orientation() == TopAbs_REVERSED;
    // Properties in the order of the header; the last one ends the row.
    const int aNbProps = 3 + (myHasNormals ? 3 : 0) + (myHasColors ? 3 : 0) + aNbQuantities;
    const auto aRow = [&](auto& theSink, const int theNode) {
      int aProp = 0;
      const auto put = [&](const e_ply_type theType, const double theValue) {
        return theSink.Put(theType, theValue, ++aProp == aNbProps);
      };
      gp_Pnt aPnt = theFace.node(theNode);
      if (!isIdentity)
        aPnt.Transform(aTrsf);
      if (!MeshWriterTools::IsFinite(aPnt.X() * myUnitScale, aPnt.Y() * myUnitScale, aPnt.Z() * myUnitScale))
      {
        if (theSink.IsDirect)
          MeshWriterTools::SendNonFiniteFail(myPath);
        return false;
      }
      if (!put(PLY_FLOAT, aPnt.X() * myUnitScale) || !put(PLY_FLOAT, aPnt.Y() * myUnitScale)
          || !put(PLY_FLOAT, aPnt.Z() * myUnitScale))
        return false;
      if (myHasNormals)
      {
        gp_Dir aNormal = theFace.normal(theNode);
        if (!isIdentity)
          aNormal.Transform(aTrsf);
        if (isReversed)
          aNormal.Reverse();
        if (!put(PLY_FLOAT, aNormal.X()) || !put(PLY_FLOAT, aNormal.Y()) || !put(PLY_FLOAT, aNormal.Z()))
          return false;
      }
      if (myHasColors)
      {
        const int aLocal = theNode - theFace.NodeLower();
        if (hasNodeColors)
        {
          const NCollection_Vec4<unsigned char>& aColor = aMesh->myColors.Value(aLocal);
          if (!put(PLY_UCHAR, aColor.r()) || !put(PLY_UCHAR, aColor.g()) || !put(PLY_UCHAR, aColor.b()))
            return false;
        }
        else if (!put(PLY_UCHAR, aFaceRGB[0]) || !put(PLY_UCHAR, aFaceRGB[1]) || !put(PLY_UCHAR, aFaceRGB[2]))
          return false;
      }
      for (size_t aQuant = 0; aQuant < aQuantities.size(); ++aQuant)
        if (!put(PLY_FLOAT, quantityValue(aQuantities[aQuant], theNode - theFace.NodeLower())))
          return false;
      return true;
    };
    isOk = writeRows(myPly, myIsBinary, theFace.NodeLower(), theFace.NbNodes(), aRow, [&](const int theNbRows) {
      isBreak = !anOnRows(theNbRows);
      return !isBreak;
    });
    return isOk && !isBreak;
  });
  return isOk; // the caller sees a break on the indicator
}

bool PlyWriter::writeIndices(const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  Message_ProgressSentry aPSentry(theProgress, "Index data", 0.0, double(myNbElements), 1.0);
  int aNodeOffset = 0;
  bool isOk = true, isBreak = false;
  std::vector<quorvane::handle<MeshData_ScalarProperty>> aQuantities;
  MeshWriterTools::ForEachFace(myDocument->Document(), myRoots, myExportedIds, [&](const ZelExportFaceIterator& theFace) {
    lookupQuantities(theFace.MeshData(), myElementalNames, false, aQuantities);
    const bool toFlip = MeshWriterTools::IsFlipped(theFace);
    const int aShift = aNodeOffset - theFace.NodeLower();
    const auto aRow = [&](auto& theSink, const int theElem) {
      NCollection_Vec4<int> aNodes;
      theFace.element(theElem, aNodes);
      const bool isTriangle = aNodes[3] == -1;
      if (toFlip)
        MeshWriterTools::FlipElement(aNodes);
      const int aNbCorners = isTriangle ? 3 : 4;
      const bool hasMore = !aQuantities.empty();
      if (!theSink.Put(PLY_UCHAR, aNbCorners, false))
        return false;
      for (int aCorner = 0; aCorner < aNbCorners; ++aCorner)
        if (!theSink.Put(PLY_UINT, double(aNodes[aCorner] + aShift), !hasMore && aCorner + 1 == aNbCorners))
          return false;
      for (size_t aQuant = 0; aQuant < aQuantities.size(); ++aQuant)
        if (!theSink.Put(PLY_FLOAT, quantityValue(aQuantities[aQuant], theElem - theFace.ElementLower()),
                         aQuant + 1 == aQuantities.size()))
          return false;
      return true;
    };
    isOk = writeRows(myPly, myIsBinary, theFace.ElementLower(), theFace.NbElements(), aRow, [&](const int theNbRows) {
      aPSentry.Next(double(theNbRows));
      isBreak = aPSentry.UserBreak();
      return !isBreak;
    });
    aNodeOffset += theFace.NbNodes();
    return isOk && !isBreak;
  }, [] { return false; });
  return isOk; // the caller sees a break on the indicator
}
