#include <obj/ObjWriter.h>

#include <FileTools.h>
#include <obj/LazyProgressSentry.h>
#include <common/MeshWriterTools.h>
#include <UnitsTools.h>
#include <ZelDocumentExplorer.h>
#include <ZelExportFaceIterator.h>

#include <Graphic3d_MaterialAspect.hxx>
#include <Message.hxx>
#include <OSD_OpenFile.hxx>
#include <Standard_CString.hxx>
#include <Standard_CLocaleSentry.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace
{
  bool hasNormals(const ZelExportFaceIterator& theFace)
  {
    if (!theFace.MeshData().IsNull())
      return theFace.MeshData()->IsPerNode(theFace.MeshData()->myNormals);
    // The iterator computes normals of a plain triangulation from its surface parameters.
    return theFace.Triangulation()->HasNormals() || theFace.Triangulation()->HasUVNodes();
  }

  bool hasTexCoords(const ZelExportFaceIterator& theFace)
  {
    return !theFace.MeshData().IsNull() && theFace.MeshData()->IsPerNode(theFace.MeshData()->myUVs);
  }

  //! A line holding a keyword and, when not empty, a name.
  TCollection_AsciiString keywordLine(const char* theKeyword, const TCollection_AsciiString& theName)
  {
    TCollection_AsciiString aLine(theKeyword);
    if (!theName.IsEmpty())
      aLine += TCollection_AsciiString(" ") + ObjWriter::SafeName(theName);
    return aLine;
  }

  void appendColor(MeshWriterTools::LineFormatter& theLine, const char* theKey, const Quantity_Color& theColor)
  {
    Standard_Real aR = 0.0, aG = 0.0, aB = 0.0;
    theColor.Values(aR, aG, aB, Quantity_TOC_sRGB);
    theLine.Text(theKey).Char(' ').Float(float(aR)).Char(' ').Float(float(aG)).Char(' ').Float(float(aB)).Char('\n');
  }
}

TCollection_AsciiString ObjWriter::SafeName(const TCollection_AsciiString& theName)
{
  TCollection_AsciiString aName = theName;
  for (int aCharIter = 1; aCharIter <= aName.Length(); ++aCharIter)
  {
    const char aChar = aName.Value(aCharIter);
    if (aChar == ' ' || aChar == '\t' || aChar == '\r' || aChar == '\n')
      aName.SetValue(aCharIter, '_');
  }
  return aName;
}

// ---------------------------------------------------------------------------

ObjWriterContext::ObjWriterContext(const TCollection_AsciiString& thePath, OSD_FileTransaction& theTransaction)
: MeshOutputFile(thePath, &theTransaction),
  myNbFaces(0),
  myPosOffset(1),
  myNormOffset(1),
  myTexOffset(1),
  myHasNormals(false),
  myHasTexCoords(false)
{
}

bool ObjWriterContext::WriteLine(const TCollection_AsciiString& theLine)
{
  return (std::fwrite(theLine.ToCString(), 1, size_t(theLine.Length()), myFile) == size_t(theLine.Length())
          && std::fputc('\n', myFile) != EOF)
      || noteError();
}

// ---------------------------------------------------------------------------

ObjWriterMaterialMgr::ObjWriterMaterialMgr(const TCollection_AsciiString& theMtlPath,
                                           OSD_FileTransaction& theTransaction)
: ZelExportMaterialMap(theMtlPath, &theTransaction),
  myMtlFile(nullptr),
  myIsFailed(false),
  myError(0)
{
}

ObjWriterMaterialMgr::~ObjWriterMaterialMgr()
{
  if (myMtlFile != nullptr)
    std::fclose(myMtlFile);
}

bool ObjWriterMaterialMgr::Close()
{
  if (myMtlFile != nullptr)
  {
    if (std::fclose(myMtlFile) != 0 && !myIsFailed)
    {
      myIsFailed = true;
      myError = errno;
    }
    myMtlFile = nullptr;
  }
  if (myIsFailed)
    Message::DefaultMessenger()->Send(
      OSD_FileTransaction::WithReason(TCollection_AsciiString("File can not be written!\n") + myFileName, myError),
      Message_Fail);
  return !myIsFailed;
}

TCollection_AsciiString ObjWriterMaterialMgr::AddMaterial(const CafShapeStyle& theStyle)
{
  if (myMtlFile == nullptr && !myIsFailed)
  {
    const TCollection_AsciiString aWritePath = myTransaction->Add(myFileName);
    myMtlFile = aWritePath.IsEmpty() ? nullptr : OSD_OpenFile(aWritePath, "wb");
    myIsFailed = myMtlFile == nullptr
              || Fprintf(myMtlFile, "# %s\n", MeshWriterTools::THE_EXPORT_COMMENT) <= 0;
    if (myIsFailed)
      myError = aWritePath.IsEmpty() ? myTransaction->Error() : errno;
  }
  if (myMtlFile == nullptr)
    return TCollection_AsciiString();
  return ZelExportMaterialMap::AddMaterial(theStyle);
}

void ObjWriterMaterialMgr::DefineMaterial(const CafShapeStyle& theStyle, const TCollection_AsciiString& theName)
{
  MeshWriterTools::LineFormatter aLine;
  aLine.Text("newmtl ").Text(ObjWriter::SafeName(theName).ToCString()).Char('\n');

  const Graphic3d_MaterialAspect aDefault(Graphic3d_NameOfMaterial(7));
  Quantity_Color anAmbient = aDefault.AmbientColor();
  Quantity_Color aDiffuse = aDefault.DiffuseColor();
  Quantity_Color aSpecular = aDefault.SpecularColor();
  float aShininess = aDefault.Shininess();
  float aTransparency = 0.0f;
  bool hasDefinition = false;
  const quorvane::handle<XCAFDoc_VisMaterial>& aMaterial = theStyle.Material();
  if (!aMaterial.IsNull() && (aMaterial->HasPbrMaterial() || aMaterial->HasCommonMaterial()))
  {
    const XCAFDoc_VisMaterialCommon aCommon = aMaterial->ConvertToCommonMaterial();
    anAmbient = aCommon.AmbientColor;
    aDiffuse = aCommon.DiffuseColor;
    aSpecular = aCommon.SpecularColor;
    aShininess = aCommon.Shininess;
    aTransparency = aCommon.Transparency;
    hasDefinition = true;
  }
  if (theStyle.IsSetColorSurf())
  {
    const Quantity_ColorRGBA& aColor = theStyle.GetColorSurfRGBA();
    aDiffuse = aColor.GetRGB();
    anAmbient = Quantity_Color(aDiffuse.Rgb() * 0.25);
    if (aColor.Alpha() < 1.0f)
      aTransparency = 1.0f - aColor.Alpha();
    hasDefinition = true;
  }
  if (hasDefinition)
  {
    appendColor(aLine, "Ka", anAmbient);
    appendColor(aLine, "Kd", aDiffuse);
    appendColor(aLine, "Ks", aSpecular);
    aLine.Text("Ns ").Float(aShininess * 1000.0f).Char('\n');
    if (aTransparency >= 0.0001f)
      aLine.Text("Tr ").Float(aTransparency).Char('\n');
  }

  const quorvane::handle<Image_Texture>& aTexture = theStyle.BaseColorTexture();
  TCollection_AsciiString aTexPath;
  if (!aTexture.IsNull())
  {
    if (const TCollection_AsciiString* aKnown = myTextures.Seek(aTexture))
      aTexPath = *aKnown;
    else if (!myImageFailKeys.Contains(aTexture))
    {
      if (CopyTexture(aTexPath, aTexture, TCollection_AsciiString(myTextures.Extent() + 1)))
        myTextures.Bind(aTexture, aTexPath);
      else
      {
        myImageFailKeys.Add(aTexture);
        aTexPath.Clear();
      }
    }
  }
  if (!aTexPath.IsEmpty())
    aLine.Text("map_Kd ").Text(aTexPath.ToCString()).Char('\n');
  if (!aLine.Flush(myMtlFile) && !myIsFailed)
  {
    myIsFailed = true;
    myError = errno;
  }
}

// ---------------------------------------------------------------------------

void ObjWriter::StaticInit()
{
  UnitsTools::DefineStaticUnitsOption("XOBJ", "write.obj.unit", LengthUnit_MM);
  UnitsTools::DefineStaticCoordSystemOption("XOBJ", "write.obj.cs1", RWMesh_CoordinateSystem_Yup);
}

ObjWriter::ObjWriter(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<AIS_InteractiveContext>& theContext,
                     const FileFormat theFormat, const ZelExport::PartsFilter theFilter)
: ZelExportMesh(theDoc, theContext, theFormat, theFilter)
{
  const LengthUnit aUnit = UnitsTools::StaticOptionUnits("write.obj.unit");
  myCoordSysConverter.SetOutputLengthUnit(
    aUnit == LengthUnit_UNDEFINED ? -1.0 : UnitsTools::UnitsScaleFactor(aUnit, LengthUnit_M));
  myCoordSysConverter.SetOutputCoordinateSystem(UnitsTools::StaticOptionCoordSystem("write.obj.cs1"));
}

bool ObjWriter::perform(const TCollection_AsciiString& thePath,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  TCollection_AsciiString aFolder, aFileName, aBaseName, anExtension;
  FileTools::GetFolderAndFile(thePath, aFolder, aFileName);
  FileTools::GetFileNameAndExtension(aFileName, aBaseName, anExtension);
  const TCollection_AsciiString aMtlName = SafeName(aBaseName) + ".mtl";
  const TCollection_AsciiString aMtlPath = aFolder + aMtlName; // the folder keeps its separator

  if (!checkHasExportedNodes())
    return false;

  // Counting pass: totals for the header and the progress, and whether any face needs a material.
  int64_t aNbNodes = 0, aNbElems = 0, aNbSteps = 0;
  bool isMtlNeeded = false;
  for (ZelDocumentExplorer anExp(myDocument->Document(), myRoots, ZelDocumentExplorer::OnlyLeafNodes); anExp.More();
       anExp.Next())
  {
    const ZelDocumentNode& aNode = anExp.Current();
    if (!myExportedIds.Contains(aNode.Id))
      continue;
    for (ZelExportFaceIterator aFace(aNode.Label, aNode.Location, true, aNode.Style); aFace.More(); aFace.Next())
    {
      const bool isWithNormals = hasNormals(aFace), isWithUVs = hasTexCoords(aFace);
      aNbNodes += aFace.NbNodes();
      aNbElems += aFace.NbElements();
      aNbSteps += int64_t(aFace.NbNodes()) * (1 + (isWithNormals ? 1 : 0) + (isWithUVs ? 1 : 0)) + aFace.NbElements();
      isMtlNeeded = isMtlNeeded || aFace.HasFaceColor()
                 || (isWithUVs && !aFace.FaceStyle().BaseColorTexture().IsNull());
    }
  }
  if (!checkHasMeshData(aNbNodes, aNbElems))
    return false;

  Standard_CLocaleSentry aLocaleSentry;
  // The OBJ file, its material library and its textures are put in place together.
  OSD_FileTransaction aTransaction;
  ObjWriterContext aContext(thePath, aTransaction);
  ObjWriterMaterialMgr aMaterials(aMtlPath, aTransaction);
  if (!aContext.IsOpen())
    return false;
  MeshWriterTools::LineFormatter aHeader;
  aHeader.Text("# ").Text(MeshWriterTools::THE_EXPORT_COMMENT).Char('\n');
  aHeader.Text("#  Vertices: ").Integer(aNbNodes).Char('\n');
  aHeader.Text("#     Faces: ").Integer(aNbElems).Char('\n');
  if (isMtlNeeded)
    aHeader.Text("mtllib ").Text(aMtlName.ToCString()).Char('\n');
  if (!aHeader.Flush(aContext.myFile))
    return aContext.noteError();

  // A single root named after an OBJ file is the file itself: its name is left out of the groups.
  int aFirstNameDepth = 0;
  if (myRoots.Length() == 1)
  {
    TDF_Label aRoot = myRoots.First();
    TDF_Label aReferred;
    if (XCAFDoc_ShapeTool::GetReferredShape(aRoot, aReferred))
      aRoot = aReferred;
    const TCollection_AsciiString aRootName = ZelDocument::ReadNameAttribute(aRoot);
    if (aRootName.Length() >= 4 && aRootName.SubString(aRootName.Length() - 3, aRootName.Length()) == ".obj")
      aFirstNameDepth = 1;
  }

  LazyProgressSentry aPSentry(theProgress, "OBJ export", double(aNbSteps));
  bool isWritten = true;
  for (ZelDocumentExplorer anExp(myDocument->Document(), myRoots, ZelDocumentExplorer::OnlyLeafNodes); anExp.More();
       anExp.Next())
  {
    if (aPSentry.UserBreak())
      break;
    const ZelDocumentNode& aNode = anExp.Current();
    if (!myExportedIds.Contains(aNode.Id))
      continue;
    TCollection_AsciiString aName = ZelDocument::ReadNameAttribute(aNode.Label);
    for (int aDepth = anExp.CurrentDepth() - 1; aDepth >= aFirstNameDepth; --aDepth)
    {
      const TCollection_AsciiString aParentName = ZelDocument::ReadNameAttribute(anExp.Current(aDepth).Label);
      if (!aParentName.IsEmpty())
        aName = aParentName + "/" + aName;
    }
    if (!writeShape(aContext, aMaterials, aPSentry, aNode.Label, aNode.Location, aNode.Style, aName))
    {
      isWritten = false;
      break;
    }
  }

  if (!isWritten)
    return false; // the context reports the file it could not finish
  if (!aContext.Close())
  {
    Message::DefaultMessenger()->Send(
      OSD_FileTransaction::WithReason(TCollection_AsciiString("Failed to write file ") + thePath + "!", aContext.Error()),
      Message_Fail);
    return false;
  }
  if (!aMaterials.Close() || (!theProgress.IsNull() && theProgress->UserBreak()))
    return false;
  if (!aTransaction.Commit())
  {
    Message::DefaultMessenger()->Send(
      OSD_FileTransaction::WithReason(TCollection_AsciiString("File can not be written!\n") + thePath,
                                      aTransaction.Error()),
      Message_Fail);
    return false;
  }
  return true;
}

bool ObjWriter::writeShape(ObjWriterContext& theContext, ObjWriterMaterialMgr& theMaterials,
                           LazyProgressSentry& theProgress, const TDF_Label& theLabel,
                           const TopLoc_Location& theLocation, const CafShapeStyle& theStyle,
                           const TCollection_AsciiString& theName)
{
  const bool hasConversion = !myCoordSysConverter.IsEmpty();
  const bool hasAxisChange = myCoordSysConverter.Transformation().Form() != gp_Identity;
  MeshWriterTools::LineFormatter aLine;
  bool isFirstFace = true;
  for (ZelExportFaceIterator aFace(theLabel, theLocation, true, theStyle); aFace.More(); aFace.Next())
  {
    if (theProgress.UserBreak())
      return true;

    const bool isWithNormals = hasNormals(aFace), isWithUVs = hasTexCoords(aFace);
    if (isFirstFace || isWithNormals != theContext.myHasNormals || isWithUVs != theContext.myHasTexCoords)
    {
      if (!theContext.WriteLine(keywordLine("g", theName)))
        return false;
    }
    isFirstFace = false;
    theContext.myHasNormals = isWithNormals;
    theContext.myHasTexCoords = isWithUVs;

    const CafShapeStyle& aStyle = aFace.FaceStyle();
    TCollection_AsciiString aMaterial;
    if (aFace.HasFaceColor() || !aStyle.BaseColorTexture().IsNull())
      aMaterial = theMaterials.AddMaterial(aStyle);
    if (aMaterial != theContext.myActiveMaterial)
    {
      theContext.myActiveMaterial = aMaterial;
      if (!theContext.WriteLine(keywordLine("usemtl", aMaterial)))
        return false;
    }

    const gp_Trsf& aTrsf = aFace.Transformation();
    const bool hasTrsf = aTrsf.Form() != gp_Identity;
    const bool isReversed = aFace.Face().Orientation() == TopAbs_REVERSED;
    const int aNodeLower = aFace.NodeLower();
    // Each section's lines are formatted in blocks on all threads and written
    // in order; a break ends the shape (true), a failure the file (false).
    const auto anOnItems = [&theProgress](const int theNbItems) {
      for (int anItem = 0; anItem < theNbItems; ++anItem)
        if (!theProgress.Next())
          return false;
      return true;
    };
    const auto aSection = [&](const int theNbItems, const auto& theLine) {
      const MeshWriterTools::LinesStatus aStatus = MeshWriterTools::WriteLines(theContext, theNbItems, theLine, anOnItems);
      if (aStatus == MeshWriterTools::LinesStatus_Refused)
        MeshWriterTools::SendNonFiniteFail(theContext.myPath);
      return aStatus;
    };
    const auto isEnded = [&](const MeshWriterTools::LinesStatus theStatus) {
      return theStatus != MeshWriterTools::LinesStatus_Done;
    };
    const auto endResult = [&](const MeshWriterTools::LinesStatus theStatus) {
      return theStatus == MeshWriterTools::LinesStatus_Stopped && theProgress.IsAborted();
    };

    MeshWriterTools::LinesStatus aStatus = aSection(aFace.NbNodes(), [&](MeshWriterTools::TextBlock& theText, const int theItem) {
      gp_XYZ aPnt = aFace.node(aNodeLower + theItem).XYZ();
      if (hasTrsf)
        aTrsf.Transforms(aPnt);
      if (hasConversion)
        myCoordSysConverter.TransformPosition(aPnt);
      if (!MeshWriterTools::IsFinite(aPnt.X(), aPnt.Y(), aPnt.Z()))
        return false;
      theText.Text("v ").Float(float(aPnt.X())).Char(' ').Float(float(aPnt.Y())).Char(' ').Float(float(aPnt.Z())).Char('\n');
      return true;
    });
    if (isEnded(aStatus))
      return endResult(aStatus);
    if (isWithNormals)
    {
      aStatus = aSection(aFace.NbNodes(), [&](MeshWriterTools::TextBlock& theText, const int theItem) {
        gp_Dir aNorm = aFace.normal(aNodeLower + theItem);
        if (hasTrsf)
          aNorm.Transform(aTrsf);
        if (isReversed)
          aNorm.Reverse();
        Graphic3d_Vec3 aVec(float(aNorm.X()), float(aNorm.Y()), float(aNorm.Z()));
        if (hasAxisChange)
          myCoordSysConverter.TransformNormal(aVec);
        theText.Text("vn ").Float(aVec.x()).Char(' ').Float(aVec.y()).Char(' ').Float(aVec.z()).Char('\n');
        return true;
      });
      if (isEnded(aStatus))
        return endResult(aStatus);
    }
    if (isWithUVs)
    {
      aStatus = aSection(aFace.NbNodes(), [&](MeshWriterTools::TextBlock& theText, const int theItem) {
        gp_Pnt2d aUV;
        aFace.NodeTexCoord(aUV, aNodeLower + theItem);
        if (!MeshWriterTools::IsFinite(aUV.X(), aUV.Y(), 0.0))
          aUV.SetCoord(0.0, 0.0);
        theText.Text("vt ").Float(float(aUV.X())).Char(' ').Float(float(aUV.Y())).Char('\n');
        return true;
      });
      if (isEnded(aStatus))
        return endResult(aStatus);
    }

    const bool isFlipped = MeshWriterTools::IsFlipped(aFace);
    const int anElemLower = aFace.ElementLower();
    aStatus = aSection(aFace.NbElements(), [&](MeshWriterTools::TextBlock& theText, const int theItem) {
      NCollection_Vec4<int> anElem;
      aFace.element(anElemLower + theItem, anElem);
      if (isFlipped)
        MeshWriterTools::FlipElement(anElem);
      const int aNbCorners = anElem[3] == -1 ? 3 : 4;
      theText.Char('f');
      for (int aCorner = 0; aCorner < aNbCorners; ++aCorner)
      {
        const long long aLocal = (long long)anElem[aCorner] - aNodeLower;
        theText.Char(' ').Integer(aLocal + theContext.myPosOffset[aCorner]);
        if (theContext.myHasTexCoords)
          theText.Char('/').Integer(aLocal + theContext.myTexOffset[aCorner]);
        if (theContext.myHasNormals)
          (theContext.myHasTexCoords ? theText.Char('/') : theText.Text("//")).Integer(aLocal + theContext.myNormOffset[aCorner]);
      }
      theText.Char('\n');
      return true;
    });
    if (isEnded(aStatus))
      return endResult(aStatus);
    theContext.myNbFaces += unsigned(aFace.NbElements());

    const int aNbNodes = aFace.NbNodes();
    theContext.myPosOffset += NCollection_Vec4<int>(aNbNodes);
    if (isWithNormals)
      theContext.myNormOffset += NCollection_Vec4<int>(aNbNodes);
    if (isWithUVs)
      theContext.myTexOffset += NCollection_Vec4<int>(aNbNodes);
  }
  return true;
}
