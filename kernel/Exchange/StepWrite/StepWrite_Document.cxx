#include <StepWrite_Document.hxx>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Precision.hxx>
#include <Quantity_Color.hxx>
#include <STEPControl_SchemaTool.hxx>
#include <StepWrite_Fields.pxx>
#include <StepWrite_Geometry.hxx>
#include <StepWrite_Topology.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_Binder.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>
#include <XSUnits_Precision.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
  using namespace StepWrite_Fields;
  using Fields = std::vector<StepData_Field>;

  // Assemblies deeper than this are cut with a fail: an XCAF tree this deep
  // is a damaged document, and the walk keeps one frame per level.
  constexpr size_t THE_MAX_DEPTH = 1024;

  //! The (name, items, context) part of a representation.
  StepData_Entity::Part* representationPart(const Entity& theRepresentation)
  {
    if (theRepresentation.IsNull())
      return nullptr;
    for (Standard_Integer i = 1; i <= theRepresentation->NbParts(); ++i)
    {
      StepData_Entity::Part& aPart = theRepresentation->ChangePart(i);
      if (aPart.Fields.size() >= 3 && aPart.Type.Search("REPRESENTATION") > 0
          && aPart.Fields[1].Kind() == StepData_ParamKind_List)
        return &aPart;
    }
    return nullptr;
  }

  Entity asEntity(const StepData_Field& theField)
  {
    return theField.Kind() == StepData_ParamKind_Reference ? Entity::DownCast(theField.Entity()) : Entity();
  }

  bool isPlacement(const Entity& theItem)
  {
    return !theItem.IsNull()
        && (theItem->IsKind("AXIS2_PLACEMENT_3D") || theItem->IsKind("AXIS2_PLACEMENT_2D")
            || theItem->IsKind("AXIS1_PLACEMENT"));
  }

  TCollection_AsciiString labelName(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (theLabel.IsNull() || !theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
      return TCollection_AsciiString();
    return TCollection_AsciiString(aName->Get());
  }

  std::string entryOf(const TDF_Label& theLabel)
  {
    return TDF_Tool::Entry(theLabel).ToCString();
  }

  //! A file name made of a part's name: characters file systems refuse or
  //! read as folders become '_'.
  TCollection_AsciiString fileStem(const TCollection_AsciiString& theName)
  {
    TCollection_AsciiString aStem;
    for (Standard_Integer i = 1; i <= theName.Length(); ++i)
    {
      const unsigned char aChar = static_cast<unsigned char>(theName.Value(i));
      const bool isBad = aChar < 0x20 || aChar == 0x7F || std::strchr("/\\:*?\"<>|", aChar) != nullptr;
      aStem += isBad ? '_' : static_cast<Standard_Character>(aChar);
    }
    aStem.LeftAdjust();
    aStem.RightAdjust();
    if (aStem.IsEmpty() || aStem.IsEqual(".") || aStem.IsEqual(".."))
      aStem = "part";
    return aStem;
  }


  //! The least, mean and greatest tolerance of the shapes' vertices, edges
  //! and faces, for "write.precision.mode".
  Standard_Real writePrecision(const std::vector<TopoDS_Shape>& theShapes)
  {
    Standard_Real aLeast = RealLast(), aGreatest = 0.0, aSum = 0.0;
    Standard_Integer aCount = 0;
    const auto take = [&](const Standard_Real theValue) {
      aLeast = std::min(aLeast, theValue);
      aGreatest = std::max(aGreatest, theValue);
      aSum += theValue;
      ++aCount;
    };
    for (const TopoDS_Shape& aShape : theShapes)
    {
      for (TopExp_Explorer anExp(aShape, TopAbs_VERTEX); anExp.More(); anExp.Next())
        take(BRep_Tool::Tolerance(TopoDS::Vertex(anExp.Current())));
      for (TopExp_Explorer anExp(aShape, TopAbs_EDGE); anExp.More(); anExp.Next())
        take(BRep_Tool::Tolerance(TopoDS::Edge(anExp.Current())));
      for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
        take(BRep_Tool::Tolerance(TopoDS::Face(anExp.Current())));
    }
    if (aCount == 0)
      return XSUnits_Precision::WritePrecision(Precision::Confusion(), Precision::Confusion(), Precision::Confusion());
    return XSUnits_Precision::WritePrecision(aLeast, aSum / aCount, aGreatest);
  }

  Entity add(StepWrite_Context& theContext, const char* theType, Fields&& theFields)
  {
    const Entity anEntity = theContext.NewEntity(theType);
    if (anEntity->NbParts() == 0)
      anEntity->AddPart(theType);
    anEntity->ChangePart(1).Fields = std::move(theFields);
    return anEntity;
  }

  //! The application context and protocol of the schema, and the product
  //! and definition contexts under it.
  void makeContexts(StepWrite_Document::ProductContexts& theContexts, StepWrite_Context& theContext)
  {
    const char* anApplicationText = "core data for automotive mechanical design processes";
    const char* aProtocol = "automotive_design";
    const char* aStatus = "international standard";
    Standard_Integer aYear = 2001;
    const bool isAP203 = theContext.Schema() == STEPControl_Schema_AP203;
    switch (theContext.Schema())
    {
      case STEPControl_Schema_AP203:
        anApplicationText = "configuration controlled 3D designs of mechanical parts and assemblies";
        aProtocol = "config_control_design";
        aYear = 1994;
        break;
      case STEPControl_Schema_AP242DIS:
        anApplicationText = "managed model based 3d engineering";
        aProtocol = "ap242_managed_model_based_3d_engineering";
        aStatus = "draft international standard";
        aYear = 2011;
        break;
      case STEPControl_Schema_AP214CD:
        aStatus = "committee draft";
        aYear = 1996;
        break;
      case STEPControl_Schema_AP214DIS:
        aStatus = "draft international standard";
        aYear = 1998;
        break;
      default:
        break;
    }
    theContexts.Application = add(theContext, "APPLICATION_CONTEXT", { Text(anApplicationText) });
    add(theContext, "APPLICATION_PROTOCOL_DEFINITION",
        { Text(aStatus), Text(aProtocol), Integer(aYear), Ref(theContexts.Application) });
    theContexts.Product = add(theContext, isAP203 ? "MECHANICAL_CONTEXT" : "PRODUCT_CONTEXT",
                              { Text(""), Ref(theContexts.Application), Text("mechanical") });
    // The supertype in every schema: readers that select by life-cycle
    // stage look for it by name.
    theContexts.Definition = add(theContext, "PRODUCT_DEFINITION_CONTEXT",
                                 { Text("part definition"), Ref(theContexts.Application), Text("design") });
  }

  std::string colourKey(const Quantity_Color& theColour)
  {
    Standard_Real aRgb[3];
    theColour.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
    return (TCollection_AsciiString(aRgb[0]) + " " + TCollection_AsciiString(aRgb[1]) + " "
            + TCollection_AsciiString(aRgb[2])).ToCString();
  }

  //! The entities shared by the products of one model (the assembly file,
  //! or a part's own file), and the styles and layers collected for it.
  struct Model
  {
    StepWrite_Context* Context = nullptr;
    StepWrite_Document::ProductContexts Products;
    Entity GeometricContext;
    std::map<std::string, Entity> Colours;
    std::map<std::string, Entity> Styles;
    std::vector<Entity> Styled;
    std::map<const StepData_Entity*, Entity> StyledOf; //!< item: its styled item
    std::vector<std::pair<TCollection_AsciiString, std::vector<Entity>>> Layers;
    std::set<TCollection_AsciiString> HiddenLayers;
    std::vector<Entity> Hidden;

    Entity Add(const char* theType, Fields&& theFields) const { return add(*Context, theType, std::move(theFields)); }
  };

  bool isRigid(const gp_Trsf& theTrsf)
  {
    return std::abs(theTrsf.ScaleFactor() - 1.0) <= Precision::Confusion() && !theTrsf.IsNegative();
  }

  //! The entities of one written product.
  struct Product
  {
    Entity Definition;
    Entity Representation;
    Entity Origin;             //!< the identity placement of its representation
    std::vector<Entity> Items; //!< the shape items of a part
    std::map<const TopoDS_TShape*, Entity> SubShapes; //!< solids, shells and faces written
    //! faces written as several facets, with their facets
    std::map<const TopoDS_TShape*, std::vector<Entity>> Facets;
  };

  std::vector<Entity> refsOf(const StepData_Entity::Part* thePart, const size_t theIndex)
  {
    std::vector<Entity> aResult;
    if (thePart == nullptr || thePart->Fields.size() <= theIndex)
      return aResult;
    const StepData_Field& aField = thePart->Fields[theIndex];
    if (aField.Kind() == StepData_ParamKind_Reference)
      aResult.push_back(asEntity(aField));
    for (Standard_Integer i = 1; i <= aField.NbItems(); ++i)
      aResult.push_back(asEntity(aField.Item(i)));
    return aResult;
  }

  //! The sub-shapes styles and layers may name: the compounds among the
  //! shape's children (groups of geometry), its solids, shells and faces.
  std::vector<TopoDS_Shape> subShapes(const TopoDS_Shape& theShape)
  {
    std::vector<TopoDS_Shape> aResult;
    if (!theShape.IsNull() && theShape.ShapeType() == TopAbs_COMPOUND)
    {
      for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      {
        if (anIter.Value().ShapeType() == TopAbs_COMPOUND)
          aResult.push_back(anIter.Value());
      }
    }
    for (const TopAbs_ShapeEnum aType : { TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE })
    {
      for (TopExp_Explorer anExp(theShape, aType); anExp.More(); anExp.Next())
        aResult.push_back(anExp.Current());
    }
    return aResult;
  }

  //! The entities written for the solids, shells and faces of theShape,
  //! found by walking the items as the shape is walked: solids, their
  //! shells, the shells' faces, paired in order where the counts agree (a
  //! face written as several facets is left unpaired).
  void pairSubShapes(const TopoDS_Shape& theShape, const std::vector<Entity>& theItems,
                     std::map<const TopoDS_TShape*, Entity>& theSubShapes)
  {
    std::vector<TopoDS_Shape> aSolids;
    for (TopExp_Explorer anExp(theShape, TopAbs_SOLID); anExp.More(); anExp.Next())
      aSolids.push_back(anExp.Current());
    std::vector<Entity> aSolidItems;
    for (const Entity& anItem : theItems)
    {
      if (anItem->IsKind("MANIFOLD_SOLID_BREP") || anItem->IsKind("FACETED_BREP") || anItem->IsKind("BREP_WITH_VOIDS"))
        aSolidItems.push_back(anItem);
    }
    if (aSolids.size() != aSolidItems.size())
      return;
    const auto children = [](const TopoDS_Shape& theParent) {
      std::vector<TopoDS_Shape> aChildren;
      for (TopoDS_Iterator anIter(theParent, Standard_False, Standard_False); anIter.More(); anIter.Next())
        aChildren.push_back(anIter.Value());
      return aChildren;
    };
    for (size_t i = 0; i < aSolids.size(); ++i)
    {
      theSubShapes.emplace(aSolids[i].TShape().get(), aSolidItems[i]);
      const std::vector<TopoDS_Shape> aShells = children(aSolids[i]);
      const StepData_Entity::Part* aPart = aSolidItems[i]->PartValue(1).Fields.size() >= 2 ? &aSolidItems[i]->PartValue(1) : nullptr;
      const std::vector<Entity> aShellItems = refsOf(aPart, 1);
      // Only one shell pairs for sure: voids are written after the outer shell.
      if (aShells.size() != 1 || aShellItems.size() != 1 || aShellItems.front().IsNull())
        continue;
      const Entity aShellItem = aShellItems.front();
      theSubShapes.emplace(aShells.front().TShape().get(), aShellItem);
      const std::vector<TopoDS_Shape> aFaces = children(aShells.front());
      const std::vector<Entity> aFaceItems = refsOf(aShellItem->FindPart(aShellItem->Type().ToCString()), 1);
      if (aFaces.size() != aFaceItems.size())
        continue;
      for (size_t k = 0; k < aFaces.size(); ++k)
      {
        if (!aFaceItems[k].IsNull())
          theSubShapes.emplace(aFaces[k].TShape().get(), aFaceItems[k]);
      }
    }
  }

  //! One write of labels into a model and, with a prefix, the parts' files.
  class Writer
  {
  public:
    Writer(const STEPControl_StepModelType theType, StepWrite_Context& theContext, const TCollection_AsciiString& thePrefix,
           std::vector<StepWrite_Document::PartFile>* theFiles, const StepWrite_Document::Modes& theModes)
    : myType(theType),
      myModes(theModes),
      myHasColours(theModes.Colours && STEPControl_SchemaTool::HasStyles(theContext.Schema())),
      myHasLayers(theModes.Layers && STEPControl_SchemaTool::HasStyles(theContext.Schema())),
      myPrefix(thePrefix),
      myFiles(theFiles)
    {
      myMain.Context = &theContext;
    }

    bool Write(const TDF_LabelSequence& theRoots);

  private:
    void prepare(Model& theModel);
    //! The product of theLabel, of the representation written for it.
    void define(Model& theModel, const TDF_Label& theLabel, Product& theProduct) const
    {
      theProduct.Definition =
        StepWrite_Document::Product(nameOf(theLabel), theProduct.Representation, theModel.Products, *theModel.Context);
    }
    TCollection_AsciiString nameOf(const TDF_Label& theLabel) const
    {
      return myModes.Names ? labelName(theLabel) : TCollection_AsciiString();
    }
    Entity representation(Model& theModel, const std::vector<Entity>& theItems) const
    {
      return theModel.Add("SHAPE_REPRESENTATION", { Text(""), Refs(theItems), Ref(theModel.GeometricContext) });
    }
    Entity origin(Model& theModel, Product& theProduct);
    const Product* product(const TDF_Label& theRoot, const TopLoc_Location& theRootLocation,
                           const std::optional<Quantity_Color>& theRootColour);
    void part(Model& theModel, const TDF_Label& theLabel, const TopLoc_Location& theLocation,
              const std::optional<Quantity_Color>& theColour, Product& theProduct);
    void externalPart(const TDF_Label& theLabel, Product& theProduct);
    void assembly(const TDF_Label& theLabel, const TDF_LabelSequence& theComponents, const TopLoc_Location& theLocation,
                  const std::optional<Quantity_Color>& theColour, Product& theProduct);

    void decorate(Model& theModel, const TDF_Label& theLabel, const Product& theProduct,
                  const std::optional<Quantity_Color>& theColour);
    void style(Model& theModel, const std::vector<Entity>& theItems, const TDF_Label& theLabel,
               const std::optional<Quantity_Color>& theColour);
    std::vector<Entity> styles(Model& theModel, const std::optional<Quantity_Color>& theSurface,
                               const std::optional<Quantity_Color>& theCurve);
    Entity colour(Model& theModel, const Quantity_Color& theColour);
    void layers(Model& theModel, const TDF_Label& theLabel, const std::vector<Entity>& theItems);
    void finish(Model& theModel);

    std::optional<Quantity_Color> colourOf(const TDF_Label& theLabel, const XCAFDoc_ColorType theType) const
    {
      Quantity_Color aColour;
      if (myColorTool.IsNull() || theLabel.IsNull() || !myColorTool->GetColor(theLabel, theType, aColour))
        return std::nullopt;
      return aColour;
    }
    //! The surface colour, else the generic one, else the base colour of the
    //! label's visual material: documents read from mesh formats carry
    //! materials only, and STEP has colours for them.
    std::optional<Quantity_Color> surfaceColourOf(const TDF_Label& theLabel) const
    {
      if (const std::optional<Quantity_Color> aSurface = colourOf(theLabel, XCAFDoc_ColorSurf))
        return aSurface;
      if (const std::optional<Quantity_Color> aGeneric = colourOf(theLabel, XCAFDoc_ColorGen))
        return aGeneric;
      const quorvane::handle<XCAFDoc_VisMaterial> aMaterial =
        theLabel.IsNull() ? quorvane::handle<XCAFDoc_VisMaterial>() : XCAFDoc_VisMaterialTool::GetShapeMaterial(theLabel);
      if (aMaterial.IsNull() || aMaterial->IsEmpty())
        return std::nullopt;
      return aMaterial->BaseColor().GetRGB();
    }
    bool isVisible(const TDF_Label& theLabel) const { return myColorTool.IsNull() || myColorTool->IsVisible(theLabel); }
    bool hasLayers(const TDF_Label& theLabel) const
    {
      quorvane::handle<TColStd_HSequenceOfExtendedString> aNames;
      return !myLayerTool.IsNull() && myLayerTool->GetLayers(theLabel, aNames) && !aNames.IsNull() && !aNames->IsEmpty();
    }

    void fail(const TopoDS_Shape& theShape, const char* theText)
    {
      myIsFailed = true;
      if (!myMain.Context->Process().IsNull())
        myMain.Context->Process()->AddFail(new TransferBRep_ShapeMapper(theShape), theText);
      Message::DefaultMessenger()->Send(theText, Message_Fail);
    }

  private:
    STEPControl_StepModelType myType;
    StepWrite_Document::Modes myModes;
    bool myHasColours;
    bool myHasLayers;
    TCollection_AsciiString myPrefix;
    std::vector<StepWrite_Document::PartFile>* myFiles;
    Model myMain;
    quorvane::handle<XCAFDoc_ShapeTool> myShapeTool;
    quorvane::handle<XCAFDoc_ColorTool> myColorTool;
    quorvane::handle<XCAFDoc_LayerTool> myLayerTool;
    std::vector<std::unique_ptr<StepWrite_Context>> myPartContexts;
    std::map<std::string, Product> myProducts; //!< label entry: its product in the assembly file
    std::vector<std::unique_ptr<Product>> myBaked; //!< parts of components that scale or mirror
    std::set<std::string> myFileNames;
    Standard_Real myPrecision = Precision::Confusion();
    bool myIsFailed = false;
  };

  void Writer::prepare(Model& theModel)
  {
    makeContexts(theModel.Products, *theModel.Context);
    theModel.GeometricContext = theModel.Context->RepresentationContext(myPrecision);
  }

  Entity Writer::origin(Model& theModel, Product& theProduct)
  {
    if (!theProduct.Origin.IsNull())
      return theProduct.Origin;
    StepData_Entity::Part* aPart = representationPart(theProduct.Representation);
    if (aPart == nullptr)
      return Entity();
    // Shape representations carry their origin as their last placement.
    for (Standard_Integer i = aPart->Fields[1].NbItems(); i >= 1; --i)
    {
      const Entity anItem = asEntity(aPart->Fields[1].Item(i));
      if (!anItem.IsNull() && anItem->IsKind("AXIS2_PLACEMENT_3D"))
        return theProduct.Origin = anItem;
    }
    theProduct.Origin = StepWrite_Geometry::Placement(gp_Ax2(), *theModel.Context);
    Fields anItems;
    for (Standard_Integer i = 1; i <= aPart->Fields[1].NbItems(); ++i)
      anItems.push_back(aPart->Fields[1].Item(i));
    anItems.push_back(Ref(theProduct.Origin));
    aPart->Fields[1].SetList(std::move(anItems));
    return theProduct.Origin;
  }

  void Writer::part(Model& theModel, const TDF_Label& theLabel, const TopLoc_Location& theLocation,
                    const std::optional<Quantity_Color>& theColour, Product& theProduct)
  {
    const TopoDS_Shape anOwn = XCAFDoc_ShapeTool::GetShape(theLabel);
    TopoDS_Shape aShape = anOwn;
    // A part placed as a component gets geometry of its own at the place,
    // the file holding no placement for a root.
    std::optional<BRepBuilderAPI_Transform> aMove;
    if (!theLocation.IsIdentity() && !anOwn.IsNull())
    {
      aMove.emplace(anOwn, theLocation.Transformation(), Standard_True);
      aShape = aMove->Shape();
    }
    if (aShape.IsNull() || (!TopoDS_Iterator(aShape).More() && aShape.ShapeType() <= TopAbs_COMPSOLID))
    {
      // A product without geometry keeps its place in the tree.
      theProduct.Representation = representation(theModel, {});
      return;
    }
    theProduct.Representation = StepWrite_Topology::Representation(aShape, myType, *theModel.Context);
    if (theProduct.Representation.IsNull())
    {
      // The shape writer put the reason on the shape; the user sees it.
      TCollection_AsciiString aReason = "The shape cannot be written in the model type asked for";
      const quorvane::handle<Transfer_FinderProcess>& aProcess = theModel.Context->Process();
      const quorvane::handle<Transfer_Binder> aBinder =
        aProcess.IsNull() ? quorvane::handle<Transfer_Binder>() : aProcess->Find(new TransferBRep_ShapeMapper(aShape));
      if (!aBinder.IsNull() && aBinder->Check()->NbFails() > 0)
      {
        myIsFailed = true;
        Message::DefaultMessenger()->Send(aBinder->Check()->CFail(aBinder->Check()->NbFails()), Message_Fail);
      }
      else
        fail(aShape, aReason.ToCString());
      theProduct.Representation = representation(theModel, {});
      return;
    }
    if (const StepData_Entity::Part* aPart = representationPart(theProduct.Representation))
    {
      for (Standard_Integer i = 1; i <= aPart->Fields[1].NbItems(); ++i)
      {
        const Entity anItem = asEntity(aPart->Fields[1].Item(i));
        if (!anItem.IsNull() && !isPlacement(anItem))
          theProduct.Items.push_back(anItem);
      }
    }
    // The entities the shape writer noted for the sub-shapes (groups of
    // geometry, solids, shells, faces), else those found by walking the
    // items as the shape.
    for (const TopoDS_Shape& aSub : subShapes(aShape))
    {
      const Entity anEntity = theModel.Context->Shared(aSub.TShape().get());
      if (!anEntity.IsNull())
        theProduct.SubShapes.emplace(aSub.TShape().get(), anEntity);
      else if (const std::vector<Entity>* aFacets = theModel.Context->Facets(aSub.TShape().get()))
        theProduct.Facets.emplace(aSub.TShape().get(), *aFacets);
    }
    pairSubShapes(aShape, theProduct.Items, theProduct.SubShapes);
    if (aMove)
    {
      // Sub-shape labels name the shapes before the move.
      std::map<const TopoDS_TShape*, Entity> aBefore;
      std::map<const TopoDS_TShape*, std::vector<Entity>> aFacetsBefore;
      for (const TopoDS_Shape& aSub : subShapes(anOwn))
      {
        const TopoDS_TShape* aMoved = aMove->ModifiedShape(aSub).TShape().get();
        const auto aFound = theProduct.SubShapes.find(aMoved);
        if (aFound != theProduct.SubShapes.end())
          aBefore.emplace(aSub.TShape().get(), aFound->second);
        const auto aFacets = theProduct.Facets.find(aMoved);
        if (aFacets != theProduct.Facets.end())
          aFacetsBefore.emplace(aSub.TShape().get(), aFacets->second);
      }
      theProduct.SubShapes = std::move(aBefore);
      theProduct.Facets = std::move(aFacetsBefore);
    }
    decorate(theModel, theLabel, theProduct, theColour);
  }

  void Writer::externalPart(const TDF_Label& theLabel, Product& theProduct)
  {
    const TCollection_AsciiString aStem = myPrefix + fileStem(labelName(theLabel));
    TCollection_AsciiString aFileName = aStem + ".stp";
    for (Standard_Integer aNumber = 2; !myFileNames.insert(aFileName.ToCString()).second; ++aNumber)
      aFileName = aStem + "_" + TCollection_AsciiString(aNumber) + ".stp";

    const quorvane::handle<StepData_StepModel> aPartModel = new StepData_StepModel();
    aPartModel->GetFromAnother(myMain.Context->Model());
    aPartModel->ChangeHeaderData().Name = new TCollection_HAsciiString(aFileName);
    myPartContexts.push_back(
      std::make_unique<StepWrite_Context>(aPartModel, myMain.Context->Schema(), myMain.Context->Process()));
    Model aModel;
    aModel.Context = myPartContexts.back().get();
    prepare(aModel);
    Product aPart;
    part(aModel, theLabel, TopLoc_Location(), std::nullopt, aPart);
    define(aModel, theLabel, aPart);
    finish(aModel);
    myFiles->push_back({ aFileName, aPartModel });

    // In the assembly file the part has a placement only, and the
    // reference to the file holding its geometry.
    theProduct.Representation = representation(myMain, {});
    define(myMain, theLabel, theProduct);
    const Entity aType = myMain.Add("DOCUMENT_TYPE", { Text("geometry") });
    const Entity aFile = myMain.Add("DOCUMENT_FILE", { Text(aFileName), Text(""), Text(""), Ref(aType), Text(""), Unset() });
    myMain.Add("DOCUMENT_REPRESENTATION_TYPE", { Text("digital"), Ref(aFile) });
    myMain.Add("APPLIED_DOCUMENT_REFERENCE", { Ref(aFile), Text(""), Refs({ theProduct.Definition }) });
  }

  void Writer::assembly(const TDF_Label& theLabel, const TDF_LabelSequence& theComponents, const TopLoc_Location& theLocation,
                        const std::optional<Quantity_Color>& theColour, Product& theProduct)
  {
    Model& aModel = myMain;
    theProduct.Origin = StepWrite_Geometry::Placement(gp_Ax2(), *aModel.Context);
    std::vector<Entity> anItems { theProduct.Origin };
    struct Placed
    {
      TDF_Label Component;
      Product* Child;
      Entity Placement;
    };
    std::vector<Placed> aPlaced;
    for (const TDF_Label& aComponent : theComponents)
    {
      TDF_Label aReferred;
      XCAFDoc_ShapeTool::GetReferredShape(aComponent, aReferred);
      gp_Trsf aTrsf = (theLocation * XCAFDoc_ShapeTool::GetLocation(aComponent)).Transformation();
      Product* aChild = nullptr;
      if (!isRigid(aTrsf))
      {
        // A placement cannot scale or mirror: the component gets a part of
        // its own, its geometry transformed, placed where it is.
        myBaked.push_back(std::make_unique<Product>());
        aChild = myBaked.back().get();
        part(aModel, aReferred, TopLoc_Location(aTrsf), std::nullopt, *aChild);
        define(aModel, aReferred, *aChild);
        aTrsf = gp_Trsf();
      }
      else
      {
        const auto aFound = myProducts.find(entryOf(aReferred));
        if (aFound == myProducts.end())
          continue;
        aChild = &aFound->second;
      }
      gp_Ax2 anAxes;
      anAxes.Transform(aTrsf);
      const Entity aPlacement = StepWrite_Geometry::Placement(anAxes, *aModel.Context);
      anItems.push_back(aPlacement);
      aPlaced.push_back({ aComponent, aChild, aPlacement });
    }
    theProduct.Representation = representation(aModel, anItems);
    define(aModel, theLabel, theProduct);

    for (const Placed& aPlace : aPlaced)
    {
      const TCollection_AsciiString aName = nameOf(aPlace.Component);
      const Entity aUsage = aModel.Add("NEXT_ASSEMBLY_USAGE_OCCURRENCE",
                                       { Text(aName), Text(aName), Text(""), Ref(theProduct.Definition),
                                         Ref(aPlace.Child->Definition), Unset() });
      const Entity aTransformation = aModel.Add(
        "ITEM_DEFINED_TRANSFORMATION", { Text(""), Text(""), Ref(origin(aModel, *aPlace.Child)), Ref(aPlace.Placement) });
      const Entity aRelation = aModel.Context->NewEntity("REPRESENTATION_RELATIONSHIP");
      if (aRelation->NbParts() == 0)
        aRelation->AddPart("REPRESENTATION_RELATIONSHIP");
      aRelation->ChangePart(1).Fields = { Text(""), Text(""), Ref(aPlace.Child->Representation), Ref(theProduct.Representation) };
      aRelation->AddPart("REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION").Fields = { Ref(aTransformation) };
      aRelation->AddPart("SHAPE_REPRESENTATION_RELATIONSHIP");
      const Entity aShape = aModel.Add("PRODUCT_DEFINITION_SHAPE", { Text(""), Text(""), Ref(aUsage) });
      aModel.Add("CONTEXT_DEPENDENT_SHAPE_REPRESENTATION", { Ref(aRelation), Ref(aShape) });

      // A colour of the instance over the part's own; the instance's
      // layers list the styled item that stands for it.
      std::optional<Quantity_Color> aSurface, aCurve;
      bool isHidden = false;
      if (myHasColours)
      {
        aSurface = surfaceColourOf(aPlace.Component);
        if (!aSurface)
          aSurface = theColour;
        aCurve = colourOf(aPlace.Component, XCAFDoc_ColorCurv);
        isHidden = !isVisible(aPlace.Component);
      }
      const bool isLayered = myHasLayers && hasLayers(aPlace.Component);
      if (!aSurface && !aCurve && !isHidden && !isLayered)
        continue;
      const Entity anItem = aPlace.Child->Items.empty() ? origin(aModel, *aPlace.Child) : aPlace.Child->Items.front();
      const auto anOverridden = aModel.StyledOf.find(anItem.get());
      const Entity aStyled = aModel.Add(
        "CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM",
        { Text(""), Refs(styles(aModel, aSurface, aCurve)), Ref(anItem),
          anOverridden != aModel.StyledOf.end() ? Ref(anOverridden->second) : Unset(), Refs({ aRelation }) });
      aModel.Styled.push_back(aStyled);
      if (isHidden)
        aModel.Hidden.push_back(aStyled);
      if (isLayered)
        layers(aModel, aPlace.Component, { aStyled });
    }

    // The assembly's own colour and layers go on the origin of its
    // representation, the one item it has of its own.
    if (myHasColours)
      style(aModel, { theProduct.Origin }, theLabel, std::nullopt);
    if (myHasLayers)
      layers(aModel, theLabel, { theProduct.Origin });
  }

  const Product* Writer::product(const TDF_Label& theRoot, const TopLoc_Location& theRootLocation,
                                 const std::optional<Quantity_Color>& theRootColour)
  {
    // Post-order over the tree: a product is written once its components'
    // products are, since it places their representations.
    std::vector<std::pair<TDF_Label, bool>> aStack { { theRoot, false } };
    std::set<std::string> anOnPath;
    while (!aStack.empty())
    {
      const TDF_Label aLabel = aStack.back().first;
      const bool isRoot = aStack.size() == 1;
      const std::string aKey = entryOf(aLabel);
      // A root written placed or coloured as a component is its own product.
      const bool isSpecial = isRoot && (!theRootLocation.IsIdentity() || theRootColour);
      if (myProducts.count(aKey) != 0 && !isSpecial)
      {
        aStack.pop_back();
        continue;
      }
      TDF_LabelSequence aComponents;
      if (XCAFDoc_ShapeTool::IsAssembly(aLabel))
        XCAFDoc_ShapeTool::GetComponents(aLabel, aComponents);
      if (!aStack.back().second)
      {
        aStack.back().second = true;
        if (aStack.size() > THE_MAX_DEPTH)
        {
          fail(XCAFDoc_ShapeTool::GetShape(aLabel), "Assembly nested too deep: not written");
          return nullptr;
        }
        anOnPath.insert(aKey);
        for (const TDF_Label& aComponent : aComponents)
        {
          TDF_Label aReferred;
          if (!XCAFDoc_ShapeTool::GetReferredShape(aComponent, aReferred))
            continue;
          // Components that scale or mirror are written with their own
          // geometry, not as the product they refer to.
          const TopLoc_Location aLocation =
            (aStack.size() == 1 ? theRootLocation : TopLoc_Location()) * XCAFDoc_ShapeTool::GetLocation(aComponent);
          if (!isRigid(aLocation.Transformation()))
            continue;
          if (anOnPath.count(entryOf(aReferred)) != 0)
          {
            fail(XCAFDoc_ShapeTool::GetShape(aComponent), "The assembly places itself: the component is not written");
            return nullptr;
          }
          aStack.emplace_back(aReferred, false);
        }
        continue;
      }
      aStack.pop_back();
      anOnPath.erase(aKey);

      Product aProduct;
      if (!aComponents.IsEmpty())
        assembly(aLabel, aComponents, isRoot ? theRootLocation : TopLoc_Location(), isRoot ? theRootColour : std::nullopt,
                 aProduct);
      else
      {
        if (!isRoot && myFiles != nullptr && !myPrefix.IsEmpty())
          externalPart(aLabel, aProduct);
        else
        {
          part(myMain, aLabel, isRoot ? theRootLocation : TopLoc_Location(), isRoot ? theRootColour : std::nullopt, aProduct);
          define(myMain, aLabel, aProduct);
        }
      }
      if (isSpecial)
        return &(myProducts["special:" + aKey] = aProduct);
      myProducts[aKey] = aProduct;
    }
    return &myProducts[entryOf(theRoot)];
  }

  void Writer::decorate(Model& theModel, const TDF_Label& theLabel, const Product& theProduct,
                        const std::optional<Quantity_Color>& theColour)
  {
    if (!myHasColours && !myHasLayers)
      return;
    if (myHasColours)
      style(theModel, theProduct.Items, theLabel, theColour);
    if (myHasLayers)
      layers(theModel, theLabel, theProduct.Items);

    // Sub-shapes with colours or layers of their own: the entities made
    // for them (faces, shells, solids) carry them.
    TDF_LabelSequence aSubShapes;
    XCAFDoc_ShapeTool::GetSubShapes(theLabel, aSubShapes);
    for (const TDF_Label& aSubLabel : aSubShapes)
    {
      const TopoDS_Shape aSub = XCAFDoc_ShapeTool::GetShape(aSubLabel);
      if (aSub.IsNull())
        continue;
      std::vector<Entity> anEntities;
      const auto aWritten = theProduct.SubShapes.find(aSub.TShape().get());
      const auto aFacets = theProduct.Facets.find(aSub.TShape().get());
      if (aWritten != theProduct.SubShapes.end())
        anEntities.push_back(aWritten->second);
      else if (aFacets != theProduct.Facets.end())
        anEntities = aFacets->second;
      if (myHasColours)
        style(theModel, anEntities, aSubLabel, std::nullopt);
      if (myHasLayers && !anEntities.empty())
        layers(theModel, aSubLabel, anEntities);
    }
  }

  void Writer::style(Model& theModel, const std::vector<Entity>& theItems, const TDF_Label& theLabel,
                     const std::optional<Quantity_Color>& theColour)
  {
    const std::optional<Quantity_Color> aSurface = theColour ? theColour : surfaceColourOf(theLabel);
    const std::optional<Quantity_Color> aCurve = colourOf(theLabel, XCAFDoc_ColorCurv);
    const bool isHidden = !isVisible(theLabel);
    if (theItems.empty() || (!aSurface && !aCurve && !isHidden))
      return;
    // one lookup of the label's colours for all its items (a mesh face's facets)
    const std::vector<Entity> aStyles = styles(theModel, aSurface, aCurve);
    for (const Entity& anItem : theItems)
    {
      const Entity aStyled = theModel.Add("STYLED_ITEM", { Text("color"), Refs(aStyles), Ref(anItem) });
      theModel.Styled.push_back(aStyled);
      theModel.StyledOf[anItem.get()] = aStyled;
      if (isHidden)
        theModel.Hidden.push_back(aStyled);
    }
  }

  std::vector<Entity> Writer::styles(Model& theModel, const std::optional<Quantity_Color>& theSurface,
                                     const std::optional<Quantity_Color>& theCurve)
  {
    const std::string aKey = (theSurface ? colourKey(*theSurface) : "-") + "/" + (theCurve ? colourKey(*theCurve) : "-");
    Entity& anAssignment = theModel.Styles[aKey];
    if (anAssignment.IsNull())
    {
      Fields aStyles;
      if (theSurface)
      {
        const Entity aFillColour = theModel.Add("FILL_AREA_STYLE_COLOUR", { Text(""), Ref(colour(theModel, *theSurface)) });
        const Entity aFill = theModel.Add("FILL_AREA_STYLE", { Text(""), Refs({ aFillColour }) });
        const Entity anArea = theModel.Add("SURFACE_STYLE_FILL_AREA", { Ref(aFill) });
        const Entity aSide = theModel.Add("SURFACE_SIDE_STYLE", { Text(""), Refs({ anArea }) });
        aStyles.push_back(Ref(theModel.Add("SURFACE_STYLE_USAGE", { Enum("BOTH"), Ref(aSide) })));
      }
      if (theCurve)
      {
        const Entity aFont = theModel.Add("DRAUGHTING_PRE_DEFINED_CURVE_FONT", { Text("continuous") });
        aStyles.push_back(Ref(theModel.Add(
          "CURVE_STYLE", { Text(""), Ref(aFont), Typed("POSITIVE_LENGTH_MEASURE", Real(0.1)), Ref(colour(theModel, *theCurve)) })));
      }
      if (aStyles.empty())
        aStyles.push_back(Typed("NULL_STYLE", Enum("NULL")));
      StepData_Field aList;
      aList.SetList(std::move(aStyles));
      anAssignment = theModel.Add("PRESENTATION_STYLE_ASSIGNMENT", {});
      anAssignment->ChangePart(1).Fields.push_back(std::move(aList));
    }
    return { anAssignment };
  }

  Entity Writer::colour(Model& theModel, const Quantity_Color& theColour)
  {
    Entity& aColour = theModel.Colours[colourKey(theColour)];
    if (aColour.IsNull())
    {
      Standard_Real aRgb[3];
      theColour.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
      aColour = theModel.Add("COLOUR_RGB", { Text(""), Real(aRgb[0]), Real(aRgb[1]), Real(aRgb[2]) });
    }
    return aColour;
  }

  void Writer::layers(Model& theModel, const TDF_Label& theLabel, const std::vector<Entity>& theItems)
  {
    quorvane::handle<TColStd_HSequenceOfExtendedString> aNames;
    if (myLayerTool.IsNull() || theItems.empty() || !myLayerTool->GetLayers(theLabel, aNames) || aNames.IsNull())
      return;
    for (const TCollection_ExtendedString& aName : *aNames)
    {
      const TCollection_AsciiString aText(aName);
      auto aLayer = std::find_if(theModel.Layers.begin(), theModel.Layers.end(),
                                 [&aText](const auto& theLayer) { return theLayer.first.IsEqual(aText); });
      if (aLayer == theModel.Layers.end())
      {
        theModel.Layers.emplace_back(aText, std::vector<Entity>());
        aLayer = std::prev(theModel.Layers.end());
        TDF_Label aLayerLabel;
        if (myLayerTool->FindLayer(aName, aLayerLabel) && !myLayerTool->IsVisible(aLayerLabel))
          theModel.HiddenLayers.insert(aText);
      }
      aLayer->second.insert(aLayer->second.end(), theItems.begin(), theItems.end());
    }
  }

  void Writer::finish(Model& theModel)
  {
    if (!theModel.Styled.empty())
      theModel.Add("MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION",
                   { Text(""), Refs(theModel.Styled), Ref(theModel.GeometricContext) });
    for (const auto& [aName, anItems] : theModel.Layers)
    {
      const Entity aLayer = theModel.Add("PRESENTATION_LAYER_ASSIGNMENT", { Text(aName), Text(""), Refs(anItems) });
      if (theModel.HiddenLayers.count(aName) != 0)
        theModel.Hidden.push_back(aLayer);
    }
    if (!theModel.Hidden.empty())
      theModel.Add("INVISIBILITY", { Refs(theModel.Hidden) });
  }

  bool Writer::Write(const TDF_LabelSequence& theRoots)
  {
    if (theRoots.IsEmpty() || theRoots.First().IsNull())
      return false;
    const TDF_Label anAccess = theRoots.First().Root();
    myShapeTool = XCAFDoc_DocumentTool::ShapeTool(anAccess);
    myColorTool = XCAFDoc_DocumentTool::ColorTool(anAccess);
    myLayerTool = XCAFDoc_DocumentTool::LayerTool(anAccess);

    std::vector<TopoDS_Shape> aShapes;
    for (const TDF_Label& aRoot : theRoots)
      aShapes.push_back(XCAFDoc_ShapeTool::GetShape(aRoot));
    myPrecision = writePrecision(aShapes);
    prepare(myMain);

    bool isWritten = false;
    for (const TDF_Label& aRoot : theRoots)
    {
      // A component stands for the part it refers to, placed and coloured
      // as the component.
      TDF_Label aProductLabel = aRoot;
      TopLoc_Location aLocation;
      std::optional<Quantity_Color> aColour;
      if (XCAFDoc_ShapeTool::IsReference(aRoot) && XCAFDoc_ShapeTool::GetReferredShape(aRoot, aProductLabel))
      {
        aLocation = XCAFDoc_ShapeTool::GetLocation(aRoot);
        aColour = surfaceColourOf(aRoot);
      }
      if (!XCAFDoc_ShapeTool::IsShape(aProductLabel))
        continue;
      isWritten = product(aProductLabel, aLocation, aColour) != nullptr || isWritten;
    }
    finish(myMain);

    const quorvane::handle<XCAFDoc_DimTolTool> aPmi = XCAFDoc_DocumentTool::DimTolTool(anAccess);
    if (!aPmi.IsNull())
    {
      TDF_LabelSequence aDimensions, aTolerances, aDatums;
      aPmi->GetDimensionLabels(aDimensions);
      aPmi->GetGeomToleranceLabels(aTolerances);
      aPmi->GetDatumLabels(aDatums);
      if (!aDimensions.IsEmpty() || !aTolerances.IsEmpty() || !aDatums.IsEmpty())
      {
        const char* aText = "PMI is not written to STEP files: dimensions, tolerances and datums are left out";
        if (!myMain.Context->Process().IsNull())
          myMain.Context->Process()->AddWarning(new TransferBRep_ShapeMapper(aShapes.front()), aText);
        Message::DefaultMessenger()->Send(aText, Message_Warning);
      }
    }
    return isWritten && !myIsFailed;
  }
}

Standard_Boolean StepWrite_Document::Write(const TDF_LabelSequence& theRoots, const STEPControl_StepModelType theType,
                                           const TCollection_AsciiString&, StepWrite_Context& theContext)
{
  Writer aWriter(theType, theContext, TCollection_AsciiString(), nullptr, Modes());
  return aWriter.Write(theRoots);
}

Standard_Boolean StepWrite_Document::Write(const TDF_LabelSequence& theRoots, const STEPControl_StepModelType theType,
                                           const TCollection_AsciiString& theMultiFilePrefix, StepWrite_Context& theContext,
                                           std::vector<PartFile>& theFiles)
{
  return Write(theRoots, theType, theMultiFilePrefix, theContext, theFiles, Modes());
}

Standard_Boolean StepWrite_Document::Write(const TDF_LabelSequence& theRoots, const STEPControl_StepModelType theType,
                                           const TCollection_AsciiString& theMultiFilePrefix, StepWrite_Context& theContext,
                                           std::vector<PartFile>& theFiles, const Modes& theModes)
{
  Writer aWriter(theType, theContext, theMultiFilePrefix, &theFiles, theModes);
  return aWriter.Write(theRoots);
}

Entity StepWrite_Document::Product(const TCollection_AsciiString& theName, const Entity& theRepresentation,
                                   ProductContexts& theContexts, StepWrite_Context& theContext, Entity* theLink)
{
  if (theContexts.Application.IsNull())
    makeContexts(theContexts, theContext);
  const Entity aProduct = add(theContext, "PRODUCT", { Text(theName), Text(theName), Text(""), Refs({ theContexts.Product }) });
  add(theContext, "PRODUCT_RELATED_PRODUCT_CATEGORY", { Text("part"), Unset(), Refs({ aProduct }) });
  const Entity aFormation =
    theContext.Schema() == STEPControl_Schema_AP203
      ? add(theContext, "PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE",
            { Text(""), Text(""), Ref(aProduct), Enum("NOT_KNOWN") })
      : add(theContext, "PRODUCT_DEFINITION_FORMATION", { Text(""), Text(""), Ref(aProduct) });
  const Entity aDefinition =
    add(theContext, "PRODUCT_DEFINITION", { Text("design"), Text(""), Ref(aFormation), Ref(theContexts.Definition) });
  const Entity aShape = add(theContext, "PRODUCT_DEFINITION_SHAPE", { Text(""), Text(""), Ref(aDefinition) });
  const Entity aLink = add(theContext, "SHAPE_DEFINITION_REPRESENTATION", { Ref(aShape), Ref(theRepresentation) });
  if (theLink != nullptr)
    *theLink = aLink;
  return aDefinition;
}
