#include "JTCAFControl_XcafToJT.h"

#include "JtAttribute_Base.h"
#include "JtData_Model.h"
#include "JtElement_Base.h"
#include "JtNode_Base.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <NCollection_DataMap.hxx>
#include <Poly_Triangulation.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <Standard_Failure.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! theFace's triangulation, its missing normals computed and stored on
  //! it; null when it has no triangle or fewer than 3 nodes.
  quorvane::handle<Poly_Triangulation> usableTriangulation(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(theFace, aLoc);
    if (aTris.IsNull() || aTris->NbTriangles() < 1 || aTris->NbNodes() < 3)
      return quorvane::handle<Poly_Triangulation>();
    if (!aTris->HasNormals())
      StdPrs_ToolTriangulatedShape::ComputeNormals(theFace, aTris);
    return aTris;
  }

  const char* const THE_NO_TRIANGLES = "Warning! JTCAFControl_XcafToJT, skipping face without triangulation...\n";
  //! Part names given in the report of faces without triangles.
  const size_t THE_MAX_NAMED_PARTS = 5;

  TCollection_AsciiString nameOf(const TDF_Label& theLabel, bool* theHasName = nullptr)
  {
    quorvane::handle<TDataStd_Name> aName;
    const bool hasName = !theLabel.IsNull() && theLabel.FindAttribute(TDataStd_Name::GetID(), aName);
    if (theHasName != nullptr)
      *theHasName = hasName;
    return hasName ? TCollection_AsciiString(aName->Get(), '\0') : TCollection_AsciiString();
  }

  //! The transform attribute of theLocation; null for the identity.
  quorvane::handle<JtAttribute_GeometricTransform> transformOf(const TopLoc_Location& theLocation)
  {
    if (theLocation.IsIdentity())
      return quorvane::handle<JtAttribute_GeometricTransform>();
    quorvane::handle<JtAttribute_GeometricTransform> aTransform = new JtAttribute_GeometricTransform();
    aTransform->SetTrsf(theLocation.Transformation());
    return aTransform;
  }

  //! Linear to non-linear sRGB, in single precision.
  float toSRGB(float theValue)
  {
    return theValue <= 0.0031308f ? 12.92f * theValue : 1.055f * std::pow(theValue, 0.41666666f) - 0.055f;
  }

  void setColor(float* theTarget, const Quantity_Color& theColor, float theAlpha, float theFactor = 1.0f)
  {
    const NCollection_Vec3<float> aRgb = theColor.Rgb();
    for (int k = 0; k < 3; ++k)
      theTarget[k] = theFactor * toSRGB(aRgb[k]);
    theTarget[3] = theAlpha;
  }

  quorvane::handle<JtElement_ShapeLOD_TriStripSet> newElement(int theLevel)
  {
    quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement = new JtElement_ShapeLOD_TriStripSet();
    anElement->SetLevelOfDetail(std::min(std::max(theLevel, 0), 9));
    return anElement;
  }

  //! A tri-strip shape node in theGroup whose late-loaded element is theElement.
  quorvane::handle<JtNode_Shape_TriStripSet> attachLODElement(
    const quorvane::handle<JtNode_Group>& theGroup, const quorvane::handle<JtElement_ShapeLOD_TriStripSet>& theElement)
  {
    quorvane::handle<JtNode_Shape_TriStripSet> aShape = new JtNode_Shape_TriStripSet();
    // The element goes into a segment of its own.
    quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded(new JtData_Model());
    aLate->SetPayload(theElement);
    aShape->AddLateLoaded(aLate);
    theGroup->AddChild(aShape);
    return aShape;
  }

  typedef NCollection_DataMap<TopoDS_Shape, TDF_Label> SubShapeMap;

  //! One translation: the document's tools, the levels and what was left out.
  class SceneBuilder
  {
  public:
    SceneBuilder(const quorvane::handle<TDocStd_Document>& theDocument, int theBudget,
                 const NCollection_List<IMeshTools_Parameters>& theLods, JTCAFControl_XcafToJT::Report& theReport)
    : myColorTool(XCAFDoc_DocumentTool::ColorTool(theDocument->Main())),
      myBudget(theBudget),
      myReport(theReport),
      myPrototypes(1)
    {
      for (const IMeshTools_Parameters& aParams : theLods)
        myLods.push_back(aParams);
      if (myLods.empty())
      {
        // One level of the faces' own triangulations.
        IMeshTools_Parameters aParams;
        aParams.Deflection = 0.0;
        myLods.push_back(aParams);
      }
    }

    //! The nodes of a free shape or a component under theParent:
    //! assemblies, references and parts; other labels are skipped.
    void AddShape(const quorvane::handle<JtNode_GroupOrInstance>& theParent, const TDF_Label& theLabel)
    {
      if (XCAFDoc_ShapeTool::IsAssembly(theLabel))
        addAssemblyNode(theParent, theLabel, nullptr, TDF_Label());
      else if (XCAFDoc_ShapeTool::IsReference(theLabel))
        addReferenceNode(theParent, theLabel);
      else if (XCAFDoc_ShapeTool::IsSimpleShape(theLabel))
        addPartNode(theParent, theLabel, TDF_Label());
    }

  private:
    void addAssemblyNode(const quorvane::handle<JtNode_GroupOrInstance>& theParent, const TDF_Label& theLabel,
                         const quorvane::handle<JtAttribute_GeometricTransform>& theTransform, const TDF_Label& theRef);
    void addReferenceNode(const quorvane::handle<JtNode_GroupOrInstance>& theParent, const TDF_Label& theRef);
    quorvane::handle<JtNode_Group> addPartNode(const quorvane::handle<JtNode_GroupOrInstance>& theParent,
                                               const TDF_Label& theLabel, const TDF_Label& theRef);
    void addShapeMeshes(const TopoDS_Shape& theShape, const quorvane::handle<JtNode_Group>& theGroup,
                        const SubShapeMap& theSubShapes, quorvane::handle<JtElement_ShapeLOD_TriStripSet>& theElement,
                        int theLevel);
    //! The face to take triangles from at theLevel; null when its copy failed.
    TopoDS_Face prepareFace(const TopoDS_Face& theFace, int theLevel) const;
    bool appendFaceTriangles(quorvane::handle<JtElement_ShapeLOD_TriStripSet>& theElement, const TopoDS_Shape& theShape,
                             int theLevel);
    void addMaterialAttribute(const TDF_Label& theLabel, const quorvane::handle<JtNode_Base>& theNode,
                              const TDF_Label& theRef) const;
    //! theLabel's partition file name: its entry's tags below the shapes
    //! label, innermost first, then its name.
    static TCollection_AsciiString partitionFileName(const TDF_Label& theLabel);

  private:
    quorvane::handle<XCAFDoc_ColorTool> myColorTool;
    std::vector<IMeshTools_Parameters> myLods;
    int myBudget;
    JTCAFControl_XcafToJT::Report& myReport;
    NCollection_DataMap<TopoDS_Shape, quorvane::handle<JtNode_Group>, TopTools_ShapeMapHasher> myPrototypes;
    TCollection_AsciiString myPartName; //!< of the part being meshed
  };

  void SceneBuilder::addAssemblyNode(const quorvane::handle<JtNode_GroupOrInstance>& theParent,
                                     const TDF_Label& theLabel,
                                     const quorvane::handle<JtAttribute_GeometricTransform>& theTransform,
                                     const TDF_Label& theRef)
  {
    quorvane::handle<JtNode_MetaData> anAssembly = new JtNode_MetaData();
    if (!theTransform.IsNull())
      anAssembly->AddAttribute(theTransform);
    else
      anAssembly->AddAttribute(transformOf(XCAFDoc_ShapeTool::GetLocation(theLabel)));
    TCollection_AsciiString aName = nameOf(theRef);
    if (aName.IsEmpty())
      aName = nameOf(theLabel);
    if (!aName.IsEmpty())
    {
      if (theParent->IsKind(QRV_TYPE(JtNode_Partition)))
        theParent->BindName(aName);
      else
        anAssembly->BindName(aName);
    }
    theParent->AddChild(anAssembly);

    TDF_LabelSequence aComponents;
    XCAFDoc_ShapeTool::GetComponents(theLabel, aComponents, Standard_False);
    for (const TDF_Label& aComponent : aComponents)
      AddShape(anAssembly, aComponent);
  }

  void SceneBuilder::addReferenceNode(const quorvane::handle<JtNode_GroupOrInstance>& theParent, const TDF_Label& theRef)
  {
    const quorvane::handle<JtAttribute_GeometricTransform> aTransform =
      transformOf(XCAFDoc_ShapeTool::GetLocation(theRef));
    bool hasRefName = false, hasName = false;
    const TCollection_AsciiString aRefName = nameOf(theRef, &hasRefName);
    TDF_Label aReferred;
    XCAFDoc_ShapeTool::GetReferredShape(theRef, aReferred);
    const TCollection_AsciiString aName = nameOf(aReferred, &hasName);
    if (XCAFDoc_ShapeTool::IsSimpleShape(aReferred))
    {
      quorvane::handle<JtNode_Instance> anInstance = new JtNode_Instance();
      anInstance->AddAttribute(aTransform);
      if (hasName || hasRefName)
        anInstance->BindName(hasName ? aName : aRefName);
      theParent->AddChild(anInstance);
      const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aReferred);
      if (const quorvane::handle<JtNode_Group>* aPart = myPrototypes.Seek(aShape))
        anInstance->AddChild(*aPart);
      else
        myPrototypes.Bind(aShape, addPartNode(anInstance, aReferred, theRef));
    }
    else if (XCAFDoc_ShapeTool::IsReference(aReferred))
    {
      quorvane::handle<JtNode_Instance> anInstance = new JtNode_Instance();
      anInstance->AddAttribute(aTransform);
      anInstance->BindName(aRefName.IsEmpty() ? aName : aRefName);
      theParent->AddChild(anInstance);
      addReferenceNode(anInstance, aReferred);
    }
    else if (XCAFDoc_ShapeTool::IsAssembly(aReferred))
    {
      addAssemblyNode(theParent, aReferred, aTransform, theRef);
    }
  }

  TCollection_AsciiString SceneBuilder::partitionFileName(const TDF_Label& theLabel)
  {
    TCollection_AsciiString aFileName("_");
    int aNbTags = theLabel.Depth() - 2;
    for (TDF_Label aLabel = theLabel; aNbTags > 0 && !aLabel.IsNull(); aLabel = aLabel.Father(), --aNbTags)
      aFileName = TCollection_AsciiString(aLabel.Tag()) + "_" + aFileName;
    return aFileName + nameOf(theLabel) + ".jt";
  }

  quorvane::handle<JtNode_Group> SceneBuilder::addPartNode(const quorvane::handle<JtNode_GroupOrInstance>& theParent,
                                                           const TDF_Label& theLabel, const TDF_Label& theRef)
  {
    quorvane::handle<JtNode_Partition> aPartition;
    if (myBudget != 0 && --myBudget != 0)
    {
      aPartition = new JtNode_Partition();
      aPartition->SetFileName(partitionFileName(theLabel));
      theParent->AddChild(aPartition);
    }
    quorvane::handle<JtNode_Part> aPart = new JtNode_Part();
    if (!aPartition.IsNull())
      aPartition->AddChild(aPart);
    else
      theParent->AddChild(aPart);
    quorvane::handle<JtNode_RangeLOD> aRange = new JtNode_RangeLOD();
    aPart->AddChild(aRange);

    bool hasName = false;
    const TCollection_AsciiString aName = nameOf(theLabel, &hasName);
    myPartName = hasName ? aName : nameOf(theRef);
    TDF_LabelSequence aSubLabels;
    XCAFDoc_ShapeTool::GetSubShapes(theLabel, aSubLabels);
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(theLabel);
    for (int aLevel = 0; aLevel < int(myLods.size()); ++aLevel)
    {
      quorvane::handle<JtNode_Group> aGroup = new JtNode_Group();
      aRange->AddChild(aGroup);
      SubShapeMap aSubShapes(1);
      for (const TDF_Label& aSubLabel : aSubLabels)
      {
        TopoDS_Shape aSubShape;
        if (XCAFDoc_ShapeTool::GetShape(aSubLabel, aSubShape))
          aSubShapes.Bind(aSubShape, aSubLabel);
      }
      quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement;
      addShapeMeshes(aShape, aGroup, aSubShapes, anElement, aLevel);
      if (!anElement.IsNull())
        attachLODElement(aGroup, anElement);
      else if (aGroup->Children().IsEmpty())
        attachLODElement(aGroup, newElement(aLevel));
    }
    if (theRef.IsNull() && hasName)
      aPart->BindName(aName);
    addMaterialAttribute(theLabel, aPart, theRef);
    if (!aPartition.IsNull())
      return aPartition;
    return aPart;
  }

  void SceneBuilder::addShapeMeshes(const TopoDS_Shape& theShape, const quorvane::handle<JtNode_Group>& theGroup,
                                    const SubShapeMap& theSubShapes,
                                    quorvane::handle<JtElement_ShapeLOD_TriStripSet>& theElement, int theLevel)
  {
    if (theShape.IsNull())
      return;
    if (theShape.ShapeType() == TopAbs_FACE)
    {
      const TopoDS_Face aFace = prepareFace(TopoDS::Face(theShape), theLevel);
      if (!aFace.IsNull())
        appendFaceTriangles(theElement, aFace, theLevel);
      return;
    }
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
    {
      const TopoDS_Shape& aChild = anIter.Value();
      const bool isFace = aChild.ShapeType() == TopAbs_FACE;
      if (const TDF_Label* aSubLabel = theSubShapes.Seek(aChild))
      {
        if (isFace)
        {
          quorvane::handle<JtElement_ShapeLOD_TriStripSet> aFaceElement = newElement(theLevel);
          const TopoDS_Face aFace = prepareFace(TopoDS::Face(aChild), theLevel);
          if (!aFace.IsNull())
            appendFaceTriangles(aFaceElement, aFace, theLevel);
          addMaterialAttribute(*aSubLabel, attachLODElement(theGroup, aFaceElement), TDF_Label());
          continue;
        }
        quorvane::handle<JtNode_Group> aSubGroup = new JtNode_Group();
        theGroup->AddChild(aSubGroup);
        quorvane::handle<JtElement_ShapeLOD_TriStripSet> aSubElement;
        addShapeMeshes(aChild, aSubGroup, theSubShapes, aSubElement, theLevel);
        if (!aSubElement.IsNull())
          attachLODElement(aSubGroup, aSubElement);
        else if (aSubGroup->Children().IsEmpty())
          attachLODElement(aSubGroup, newElement(theLevel));
        addMaterialAttribute(*aSubLabel, aSubGroup, TDF_Label());
      }
      else if (isFace)
      {
        // A face whose copy failed is left out alone; its siblings go on.
        const TopoDS_Face aFace = prepareFace(TopoDS::Face(aChild), theLevel);
        if (!aFace.IsNull())
          appendFaceTriangles(theElement, aFace, theLevel);
      }
      else
      {
        addShapeMeshes(aChild, theGroup, theSubShapes, theElement, theLevel);
      }
    }
  }

  TopoDS_Face SceneBuilder::prepareFace(const TopoDS_Face& theFace, int theLevel) const
  {
    const IMeshTools_Parameters& aParams = myLods[size_t(theLevel)];
    if (aParams.Deflection <= 0.0 || BRep_Tool::Surface(theFace).IsNull())
      return theFace;
    TopoDS_Shape aCopy;
    try
    {
      BRepBuilderAPI_Copy aCopier(theFace, Standard_True, Standard_False);
      if (aCopier.IsDone())
        aCopy = aCopier.Shape();
    }
    catch (const Standard_Failure&)
    {
      aCopy.Nullify();
    }
    if (aCopy.IsNull() || aCopy.ShapeType() != TopAbs_FACE)
    {
      Message::DefaultMessenger()->Send("Error! JTCAFControl_XcafToJT: failed copy a shape.\n", Message_Fail);
      return TopoDS_Face();
    }
    const BRepMesh_IncrementalMesh aMesher(aCopy, aParams);
    if (aMesher.GetStatusFlags() != 0)
      Message::DefaultMessenger()->Send(THE_NO_TRIANGLES, Message_Warning);
    return TopoDS::Face(aCopy);
  }

  bool SceneBuilder::appendFaceTriangles(quorvane::handle<JtElement_ShapeLOD_TriStripSet>& theElement,
                                         const TopoDS_Shape& theShape, int theLevel)
  {
    std::vector<std::pair<TopoDS_Face, quorvane::handle<Poly_Triangulation>>> aFaces;
    size_t aNbTriangles = 0, aNbNodes = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      const quorvane::handle<Poly_Triangulation> aTris = usableTriangulation(aFace);
      if (aTris.IsNull())
      {
        Message::DefaultMessenger()->Send(THE_NO_TRIANGLES, Message_Warning);
        ++myReport.NbFacesWithout;
        std::vector<TCollection_AsciiString>& aNames = myReport.PartsWithout;
        if (aNames.size() < THE_MAX_NAMED_PARTS && std::find(aNames.begin(), aNames.end(), myPartName) == aNames.end())
          aNames.push_back(myPartName);
        continue;
      }
      ++myReport.NbFacesWithTriangles;
      aNbTriangles += size_t(aTris->NbTriangles());
      aNbNodes += size_t(aTris->NbNodes());
      aFaces.emplace_back(aFace, aTris);
    }
    if (aNbTriangles == 0 || aNbNodes < 3)
      return false;
    if (theElement.IsNull())
      theElement = newElement(theLevel);

    JtData_Array<int, int>& anIndices = theElement->ChangeIndices();
    JtElement_ShapeLOD_Vertex::Tuples& aCoords = theElement->ChangeCoords();
    JtElement_ShapeLOD_Vertex::Tuples& aNormals = theElement->ChangeNormals();
    anIndices.Reserve(anIndices.Count() + int(aNbTriangles * 3));
    aCoords.Reserve(aCoords.Count() + int(aNbNodes));
    aNormals.Reserve(aNormals.Count() + int(aNbNodes));
    for (const auto& aFaceTris : aFaces)
    {
      const TopoDS_Face& aFace = aFaceTris.first;
      const Poly_Triangulation& aTris = *aFaceTris.second;
      const int aBase = aCoords.Count();
      const gp_Trsf aTrsf = aFace.Location().Transformation();
      const bool isApplied = aTrsf.Form() != gp_Identity;
      const bool isMirrored = isApplied && aTrsf.VectorialPart().Determinant() < 0.0;
      const bool isReversedFace = aFace.Orientation() == TopAbs_REVERSED;
      const bool isReversed = isReversedFace != isMirrored;
      const int aNbFaceNodes = aTris.NbNodes();
      for (int aNode = 1; aNode <= aNbFaceNodes; ++aNode)
      {
        gp_XYZ aPoint = aTris.Node(aNode).XYZ();
        NCollection_Vec3<float> aNorm;
        aTris.Normal(aNode, aNorm);
        gp_XYZ aNormal(aNorm.x(), aNorm.y(), aNorm.z());
        if (isReversedFace)
          aNormal.Reverse();
        if (isApplied)
        {
          aTrsf.Transforms(aPoint);
          aTrsf.TransformsVector(aNormal);
          const double aLength = aNormal.Modulus();
          if (aLength > 0.0)
            aNormal.Divide(aLength);
        }
        aCoords.Append(JtData_Tuple<float, 3>{{float(aPoint.X()), float(aPoint.Y()), float(aPoint.Z())}});
        aNormals.Append(JtData_Tuple<float, 3>{{float(aNormal.X()), float(aNormal.Y()), float(aNormal.Z())}});
      }
      for (int aTri = 1; aTri <= aTris.NbTriangles(); ++aTri)
      {
        int aCorners[3] = {0, 0, 0};
        aTris.Triangle(aTri).Get(aCorners[0], aCorners[1], aCorners[2]);
        // A triangle naming no node of its face is left out.
        if (!std::all_of(aCorners, aCorners + 3, [&](int theNode) { return theNode >= 1 && theNode <= aNbFaceNodes; }))
          continue;
        anIndices.Append(aBase + aCorners[0] - 1);
        anIndices.Append(aBase + aCorners[isReversed ? 2 : 1] - 1);
        anIndices.Append(aBase + aCorners[isReversed ? 1 : 2] - 1);
      }
    }
    return true;
  }

  void SceneBuilder::addMaterialAttribute(const TDF_Label& theLabel, const quorvane::handle<JtNode_Base>& theNode,
                                          const TDF_Label& theRef) const
  {
    quorvane::handle<XCAFDoc_VisMaterial> aMaterial = XCAFDoc_VisMaterialTool::GetShapeMaterial(theLabel);
    Quantity_ColorRGBA aColor(Quantity_Color(Quantity_NameOfColor(503)), 1.0f);
    const auto findColor = [&](const TDF_Label& theFrom) {
      return myColorTool->GetColor(theFrom, XCAFDoc_ColorSurf, aColor)
          || myColorTool->GetColor(theFrom, XCAFDoc_ColorGen, aColor);
    };
    bool hasColor = findColor(theLabel);
    if (!theRef.IsNull() && aMaterial.IsNull() && !hasColor)
    {
      aMaterial = XCAFDoc_VisMaterialTool::GetShapeMaterial(theRef);
      hasColor = findColor(theRef);
    }
    if (aMaterial.IsNull() && !hasColor)
      return;

    quorvane::handle<JtAttribute_Material> anAttribute = new JtAttribute_Material();
    const float anAlpha = aColor.Alpha();
    if (!aMaterial.IsNull() && !aMaterial->IsEmpty())
    {
      const XCAFDoc_VisMaterialCommon aCommon = aMaterial->ConvertToCommonMaterial();
      setColor(anAttribute->Colors[0], aCommon.AmbientColor, 1.0f);
      setColor(anAttribute->Colors[1], aCommon.DiffuseColor, anAlpha);
      setColor(anAttribute->Colors[2], aCommon.SpecularColor, 1.0f);
      setColor(anAttribute->Colors[3], aCommon.EmissiveColor, 1.0f);
      anAttribute->Shininess = aCommon.Shininess * 128.0f;
    }
    else
    {
      setColor(anAttribute->Colors[0], aColor.GetRGB(), 1.0f, 0.25f);
      setColor(anAttribute->Colors[1], aColor.GetRGB(), anAlpha);
      setColor(anAttribute->Colors[2], Quantity_Color(0.0, 0.0, 0.0, Quantity_TOC_RGB), 1.0f);
      setColor(anAttribute->Colors[3], Quantity_Color(0.0, 0.0, 0.0, Quantity_TOC_RGB), 1.0f);
    }
    theNode->AddAttribute(anAttribute);
  }
}

quorvane::handle<JtNode_Partition> JTCAFControl_XcafToJT::JTModelStructure(
  const quorvane::handle<TDocStd_Document>& theDocument, int theBudget,
  const NCollection_List<IMeshTools_Parameters>& theLods, Report* theReport)
{
  if (theDocument.IsNull())
    return quorvane::handle<JtNode_Partition>();
  quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
  Report aReport;
  SceneBuilder aBuilder(theDocument, theBudget, theLods, theReport != nullptr ? *theReport : aReport);

  TDF_LabelSequence aFreeShapes;
  XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aFreeShapes);
  quorvane::handle<JtNode_Group> aParent = aRoot;
  if (aFreeShapes.Length() >= 2)
  {
    aParent = new JtNode_MetaData();
    aRoot->AddChild(aParent);
  }
  for (const TDF_Label& aLabel : aFreeShapes)
    aBuilder.AddShape(aParent, aLabel);
  return aRoot;
}
