#include <StepRead_Products.pxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <StepRead_Geometry.hxx>
#include <StepRead_Tessellation.hxx>
#include <StepRead_Topology.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>

#include <OSD_Parallel.hxx>
#include <OSD_StageTimes.hxx>
#include <OSD_ThreadPool.hxx>

#include <algorithm>

namespace
{
  using StepRead_Fields::Entity;

  const char* const THE_DEFINITION_TYPES[] = { "PRODUCT_DEFINITION", "PRODUCT_DEFINITION_WITH_ASSOCIATED_DOCUMENTS" };
  // The product definition context and its subtypes (AP203 names its own):
  // each holds (name, frame of reference, life cycle stage).
  const char* const THE_DEFINITION_CONTEXT_TYPES[] = { "PRODUCT_DEFINITION_CONTEXT", "DESIGN_CONTEXT" };
  const char* const THE_STYLED_TYPES[] = { "STYLED_ITEM", "OVER_RIDING_STYLED_ITEM",
                                           "CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM" };
  const char* const THE_FACE_TYPES[] = { "ADVANCED_FACE", "FACE_SURFACE", "FACE" };
  const char* const THE_PLACEMENT_TYPES[] = { "AXIS2_PLACEMENT_3D", "AXIS2_PLACEMENT_2D", "AXIS1_PLACEMENT", "DIRECTION" };
  // Representation types "read.step.shape.repr" selects, from its value 2 on.
  const char* const THE_REPRESENTATION_MODES[] = { "ADVANCED_BREP_SHAPE_REPRESENTATION",
                                                    "MANIFOLD_SURFACE_SHAPE_REPRESENTATION",
                                                    "GEOMETRICALLY_BOUNDED_SURFACE_SHAPE_REPRESENTATION",
                                                    "FACETED_BREP_SHAPE_REPRESENTATION",
                                                    "EDGE_BASED_WIREFRAME_SHAPE_REPRESENTATION",
                                                    "GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION" };

  //! The (name, description, rep_1, rep_2) part of a representation relationship.
  const StepData_Entity::Part* relationshipPart(const Entity& theEntity)
  {
    for (const char* aType : { "REPRESENTATION_RELATIONSHIP", "SHAPE_REPRESENTATION_RELATIONSHIP" })
    {
      const StepData_Entity::Part* aPart = StepRead_Fields::FindPart(theEntity, aType);
      if (aPart != nullptr && aPart->Fields.size() >= 4)
        return aPart;
    }
    return nullptr;
  }

  bool isBlank(const TCollection_AsciiString& theText)
  {
    for (Standard_Integer i = 1; i <= theText.Length(); ++i)
    {
      if (theText.Value(i) != ' ')
        return false;
    }
    return true;
  }

  bool startsWith(const TCollection_AsciiString& theText, const char* thePrefix)
  {
    return std::strncmp(theText.ToCString(), thePrefix, std::strlen(thePrefix)) == 0;
  }

  //! The life cycle stage of a product definition's context, of whichever
  //! subtype the context is.
  TCollection_AsciiString lifeCycleStage(const Entity& theContext)
  {
    for (const char* aType : THE_DEFINITION_CONTEXT_TYPES)
    {
      if (const StepData_Entity::Part* aPart = StepRead_Fields::FindPart(theContext, aType))
        return StepRead_Fields::Text(aPart, 3);
    }
    return TCollection_AsciiString();
  }

  //! The last field of thePart: in a complex instance a part holds its own
  //! attributes only, so the names of the supertypes are not counted.
  size_t lastField(const StepData_Entity::Part* thePart)
  {
    return thePart == nullptr ? 0 : thePart->Fields.size();
  }

  //! The plain edge an edge item stands for: itself, or an oriented edge's.
  Entity plainEdge(const Entity& theItem)
  {
    if (const StepData_Entity::Part* anOriented = StepRead_Fields::FindPart(theItem, "ORIENTED_EDGE"))
      return StepRead_Fields::Ref(anOriented, lastField(anOriented) - 1);
    return theItem.IsNull() || !theItem->IsKind("EDGE_CURVE") ? Entity() : theItem;
  }

  //! How far two edges lie apart: at their ends (either way round) and at
  //! the middle of their ranges.
  double edgeDistance(const TopoDS_Edge& theA, const TopoDS_Edge& theB)
  {
    Standard_Real aFirstA = 0.0, aLastA = 0.0, aFirstB = 0.0, aLastB = 0.0;
    const quorvane::handle<Geom_Curve> aCurveA = BRep_Tool::Curve(theA, aFirstA, aLastA);
    const quorvane::handle<Geom_Curve> aCurveB = BRep_Tool::Curve(theB, aFirstB, aLastB);
    if (aCurveA.IsNull() || aCurveB.IsNull())
      return Precision::Infinite();
    const gp_Pnt aA1 = aCurveA->Value(aFirstA), aA2 = aCurveA->Value(aLastA);
    const gp_Pnt aB1 = aCurveB->Value(aFirstB), aB2 = aCurveB->Value(aLastB);
    const double anEnds = std::min(std::max(aA1.Distance(aB1), aA2.Distance(aB2)),
                                   std::max(aA1.Distance(aB2), aA2.Distance(aB1)));
    const double aMiddle = aCurveA->Value(0.5 * (aFirstA + aLastA)).Distance(aCurveB->Value(0.5 * (aFirstB + aLastB)));
    return std::max(anEnds, aMiddle);
  }


  // Items translated ahead per thread and batch; a batch's shapes wait
  // for the walk, so it stays small.
  constexpr size_t THE_AHEAD_PER_THREAD = 4;
  // Binders of an item's messages: a few entities at most.
  constexpr Standard_Integer THE_AHEAD_BINDERS = 16;

  //! Never breaks, counts how often it was asked: the walk asks the user
  //! as often when it takes the item, as a translation there would have.
  class CountingBreak : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean UserBreak() override
    {
      ++myNbAsked;
      return Standard_False;
    }
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    int NbAsked() const { return myNbAsked; }

  private:
    int myNbAsked = 0;
  };

  //! The faces a solid's outer shell lists, or a surface model's shells:
  //! a measure of the work of translating the item (0 for other items).
  size_t nbFaces(const Entity& theItem)
  {
    using StepRead_Fields::FindPart;
    std::vector<Entity> aShells;
    const size_t aFirst = theItem->IsComplex() ? 1 : 2;
    if (const StepData_Entity::Part* aSolid = FindPart(theItem, "MANIFOLD_SOLID_BREP"))
      aShells.push_back(StepRead_Fields::Ref(aSolid, aFirst));
    else if (const StepData_Entity::Part* aModel = FindPart(theItem, "SHELL_BASED_SURFACE_MODEL"))
      aShells = StepRead_Fields::Refs(aModel, aFirst);
    size_t aNb = 0;
    for (const Entity& aShell : aShells)
    {
      if (aShell.IsNull() || aShell->NbParts() == 0)
        continue;
      const StepData_Entity::Part* aSet = FindPart(aShell, "CONNECTED_FACE_SET");
      if (aSet == nullptr)
        aSet = &aShell->PartValue(1);
      aNb += size_t(std::max(0, StepRead_Fields::NbItems(StepRead_Fields::Field(aSet, aShell->IsComplex() ? 1 : 2))));
    }
    return aNb;
  }

  bool isPlacement(const Entity& theItem)
  {
    for (const char* aType : THE_PLACEMENT_TYPES)
    {
      if (theItem->IsKind(aType))
        return true;
    }
    return false;
  }

  //! The shape of one item; raises what the translators raise.
  bool isTessellated(const Entity& theItem)
  {
    const TCollection_AsciiString& aType = theItem->Type();
    return startsWith(aType, "TESSELLATED_") || startsWith(aType, "TRIANGULATED_")
        || startsWith(aType, "COMPLEX_TRIANGULATED_");
  }

  //! The edges of an edge-based wireframe, its connected edge sets one
  //! after the other.
  std::vector<Entity> wireframeEdges(const Entity& theItem)
  {
    std::vector<Entity> anEdges;
    const StepData_Entity::Part* aPart = StepRead_Fields::FindPart(theItem, "EDGE_BASED_WIREFRAME_MODEL");
    for (const Entity& aSet : StepRead_Fields::Refs(aPart, lastField(aPart)))
    {
      const StepData_Entity::Part* aSetPart = StepRead_Fields::FindPart(aSet, "CONNECTED_EDGE_SET");
      const std::vector<Entity> aMore = StepRead_Fields::Refs(aSetPart, lastField(aSetPart));
      anEdges.insert(anEdges.end(), aMore.begin(), aMore.end());
    }
    return anEdges;
  }

  //! An edge-based wireframe as a compound of its edges, each built alone
  //! (edges meeting at a vertex each keep their own); null when none is.
  TopoDS_Shape wireframe(const Entity& theItem, StepRead_Context& theContext)
  {
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    bool isEmpty = true;
    for (const Entity& anEdge : wireframeEdges(theItem))
    {
      const TopoDS_Shape aShape = StepRead_Topology::Shape(anEdge, theContext);
      if (!aShape.IsNull())
      {
        aBuilder.Add(aCompound, aShape);
        isEmpty = false;
      }
    }
    return isEmpty ? TopoDS_Shape() : TopoDS_Shape(aCompound);
  }

  TopoDS_Shape translate(const Entity& theItem, StepRead_Context& theContext)
  {
    if (theItem->IsKind("EDGE_BASED_WIREFRAME_MODEL"))
      return wireframe(theItem, theContext);
    return isTessellated(theItem) ? StepRead_Tessellation::Shape(theItem, theContext)
                                  : StepRead_Topology::Shape(theItem, theContext);
  }

  void addFailure(StepRead_Context& theContext, const Entity& theEntity, const Standard_Failure& theFailure)
  {
    const TCollection_AsciiString aText = TCollection_AsciiString("Not translated: ") + theFailure.GetMessageString();
    theContext.AddFail(theEntity, aText.ToCString());
  }
}

StepRead_Products::StepRead_Products(StepRead_Context& theContext)
: myContext(theContext),
  myIndex(theContext.Index()),
  myReprMode(Interface_Static::IVal("read.step.shape.repr")),
  myToFollowRelations(Interface_Static::IVal("read.step.shape.relationship") != 0)
{
  collectProducts();
  collectComponents();
  cutCycles();
  collectRelations();
  collectMarkedEdges();
}

TopoDS_Shape StepRead_Products::Processed(const TopoDS_Shape& theShape, const StepRead_Context& theContext,
                                          quorvane::handle<Standard_Transient>& theHistory)
{
  theHistory.Nullify();
  if (theShape.IsNull())
    return theShape;
  return XSAlgo::AlgoContainer()->ProcessShape(theShape, theContext.Precision(), theContext.MaxTolerance(),
                                               "read.step.resource.name", "read.step.sequence", theHistory);
}

TopoDS_Shape StepRead_Products::Processed(const TopoDS_Shape& theShape, StepRead_Context& theContext,
                                          const Standard_Integer theFirstItem)
{
  quorvane::handle<Standard_Transient> aHistory;
  const TopoDS_Shape aResult = Processed(theShape, theContext, aHistory);
  if (!theContext.Process().IsNull())
    XSAlgo::AlgoContainer()->MergeTransferInfo(theContext.Process(), aHistory, theFirstItem);
  return aResult;
}

void StepRead_Products::collectMarkedEdges()
{
  const auto mark = [this](const Entity& theItem) {
    const Entity anEdge = plainEdge(theItem);
    if (anEdge.IsNull())
      return;
    myMarkedEdges.insert(anEdge.get());
    myMarkedEdges.insert(theItem.get());
  };
  for (const char* aType : THE_STYLED_TYPES)
  {
    for (const Entity& aStyled : myIndex.Of(aType))
      mark(StepRead_Fields::Ref(StepRead_Fields::FindPart(aStyled, aType), 3));
  }
  for (const Entity& anAssignment : myIndex.Of("PRESENTATION_LAYER_ASSIGNMENT"))
  {
    for (const Entity& anItem :
         StepRead_Fields::Refs(StepRead_Fields::FindPart(anAssignment, "PRESENTATION_LAYER_ASSIGNMENT"), 3))
      mark(anItem);
  }
}

void StepRead_Products::bindSubShapes(const Entity& theItem, const TopoDS_Shape& theShape)
{
  // Shells, faces and curve-set members are paired with the entities they
  // were made from in order, and only where the counts agree (a face that
  // could not be made leaves its shell unpaired).
  std::vector<std::pair<Entity, TopoDS_Shape>> aStack { { theItem, theShape } };
  while (!aStack.empty())
  {
    const auto [anEntity, aShape] = aStack.back();
    aStack.pop_back();
    if (aShape.ShapeType() == TopAbs_FACE)
    {
      bindMarkedEdges(anEntity, aShape);
      continue;
    }
    std::vector<Entity> aChildren;
    if (const StepData_Entity::Part* aSolid = StepRead_Fields::FindPart(anEntity, "MANIFOLD_SOLID_BREP"))
      aChildren.push_back(StepRead_Fields::Ref(aSolid, 2));
    else if (const StepData_Entity::Part* aFaceted = StepRead_Fields::FindPart(anEntity, "FACETED_BREP"))
      aChildren.push_back(StepRead_Fields::Ref(aFaceted, 2));
    if (const StepData_Entity::Part* aVoids = StepRead_Fields::FindPart(anEntity, "BREP_WITH_VOIDS"))
    {
      if (aChildren.empty())
        aChildren.push_back(StepRead_Fields::Ref(aVoids, 2));
      const std::vector<Entity> aMore = StepRead_Fields::Refs(aVoids, aVoids->Fields.size() > 2 ? 3 : 1);
      aChildren.insert(aChildren.end(), aMore.begin(), aMore.end());
    }
    for (const char* aType : { "CLOSED_SHELL", "OPEN_SHELL", "CONNECTED_FACE_SET", "SHELL_BASED_SURFACE_MODEL",
                               "GEOMETRIC_CURVE_SET", "GEOMETRIC_SET" })
    {
      if (aChildren.empty())
        aChildren = StepRead_Fields::Refs(StepRead_Fields::FindPart(anEntity, aType), 2);
    }
    // a tessellated solid lists its faces; its shape holds them in its one shell
    TopoDS_Shape aParent = aShape;
    for (const char* aType : { "TESSELLATED_SOLID", "TESSELLATED_SHELL" })
    {
      const StepData_Entity::Part* aTessellated = StepRead_Fields::FindPart(anEntity, aType);
      if (!aChildren.empty() || aTessellated == nullptr)
        continue;
      aChildren = StepRead_Fields::Refs(aTessellated, anEntity->IsComplex() ? 1 : 2);
      TopoDS_Iterator aShell(aShape, Standard_False, Standard_False);
      if (aShape.ShapeType() == TopAbs_SOLID && aShell.More())
        aParent = aShell.Value();
    }
    if (aChildren.empty())
      aChildren = wireframeEdges(anEntity);
    if (aChildren.empty() || aShape.ShapeType() > TopAbs_SHELL)
      continue;
    std::vector<TopoDS_Shape> aShapes;
    for (TopoDS_Iterator anIter(aParent, Standard_False, Standard_False); anIter.More(); anIter.Next())
      aShapes.push_back(anIter.Value());
    if (aShapes.size() != aChildren.size())
      continue;
    for (size_t i = 0; i < aShapes.size(); ++i)
    {
      if (aChildren[i].IsNull())
        continue;
      if (TransferBRep::ShapeResult(myContext.Process(), aChildren[i]).IsNull())
        TransferBRep::SetShapeResult(myContext.Process(), aChildren[i], aShapes[i]);
      const TopAbs_ShapeEnum aType = aShapes[i].ShapeType();
      if (aType < TopAbs_FACE || (aType == TopAbs_FACE && !myMarkedEdges.empty()))
        aStack.emplace_back(aChildren[i], aShapes[i]);
    }
  }
}

void StepRead_Products::bindMarkedEdges(const Entity& theFace, const TopoDS_Shape& theShape)
{
  const StepData_Entity::Part* aFacePart = nullptr;
  for (const char* aType : THE_FACE_TYPES)
  {
    if (aFacePart == nullptr)
      aFacePart = StepRead_Fields::FindPart(theFace, aType);
  }
  for (const Entity& aBound : StepRead_Fields::Refs(aFacePart, aFacePart == nullptr || aFacePart->Fields.size() < 2 ? 1 : 2))
  {
    const StepData_Entity::Part* aBoundPart = StepRead_Fields::FindPart(aBound, "FACE_OUTER_BOUND");
    if (aBoundPart == nullptr)
      aBoundPart = StepRead_Fields::FindPart(aBound, "FACE_BOUND");
    const Entity aLoop = StepRead_Fields::Ref(aBoundPart, lastField(aBoundPart) - 1);
    const StepData_Entity::Part* aLoopPart = StepRead_Fields::FindPart(aLoop, "EDGE_LOOP");
    for (const Entity& anOriented : StepRead_Fields::Refs(aLoopPart, lastField(aLoopPart)))
    {
      const Entity anEdge = plainEdge(anOriented);
      if (anEdge.IsNull() || myMarkedEdges.count(anEdge.get()) == 0)
        continue;
      TopoDS_Shape anEdgeShape = TransferBRep::ShapeResult(myContext.Process(), anEdge);
      if (anEdgeShape.IsNull())
      {
        anEdgeShape = edgeOfFace(anEdge, theShape);
        TransferBRep::SetShapeResult(myContext.Process(), anEdge, anEdgeShape);
      }
      if (anOriented != anEdge && myMarkedEdges.count(anOriented.get()) != 0
          && TransferBRep::ShapeResult(myContext.Process(), anOriented).IsNull())
        TransferBRep::SetShapeResult(myContext.Process(), anOriented, anEdgeShape);
    }
  }
}

TopoDS_Shape StepRead_Products::edgeOfFace(const Entity& theEdge, const TopoDS_Shape& theFace)
{
  // The face's edge has no trace of the entity it was made from: the
  // entity is built again alone and found by its place.
  TopoDS_Shape aProbe;
  try
  {
    aProbe = StepRead_Topology::Shape(theEdge, myContext);
  }
  catch (const Standard_Failure&)
  {
    return TopoDS_Shape();
  }
  if (aProbe.IsNull() || aProbe.ShapeType() != TopAbs_EDGE)
    return TopoDS_Shape();
  TopoDS_Shape aBest;
  double aBestDistance = Precision::Infinite();
  for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& aCandidate = TopoDS::Edge(anExp.Current());
    if (BRep_Tool::Degenerated(aCandidate))
      continue;
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(aCandidate, aV1, aV2);
    double aTolerance = std::max(myContext.Precision(), BRep_Tool::Tolerance(aCandidate));
    for (const TopoDS_Vertex& aVertex : { aV1, aV2 })
    {
      if (!aVertex.IsNull())
        aTolerance = std::max(aTolerance, BRep_Tool::Tolerance(aVertex));
    }
    const double aDistance = edgeDistance(aCandidate, TopoDS::Edge(aProbe));
    if (aDistance <= 2.0 * aTolerance && aDistance < aBestDistance)
    {
      aBest = aCandidate;
      aBestDistance = aDistance;
    }
  }
  return aBest;
}

void StepRead_Products::collectRelations()
{
  if (!myToFollowRelations)
    return;
  for (const char* aType : { "SHAPE_REPRESENTATION_RELATIONSHIP", "REPRESENTATION_RELATIONSHIP" })
  {
    for (const Entity& aRelation : myIndex.Of(aType))
    {
      if (aRelation->IsKind("REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION"))
        continue;
      const StepData_Entity::Part* aPart = relationshipPart(aRelation);
      const Entity aFirst = StepRead_Fields::Ref(aPart, 3);
      const Entity aSecond = StepRead_Fields::Ref(aPart, 4);
      if (aFirst.IsNull() || aSecond.IsNull())
        continue;
      myRelated[aFirst.get()].push_back(aSecond);
      if (aSecond != aFirst)
        myRelated[aSecond.get()].push_back(aFirst);
    }
  }
}

TopoDS_Shape StepRead_Products::OneOrCompound(const std::vector<TopoDS_Shape>& theShapes)
{
  if (theShapes.size() <= 1)
    return theShapes.empty() ? TopoDS_Shape() : theShapes.front();
  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (const TopoDS_Shape& aShape : theShapes)
    aBuilder.Add(aCompound, aShape);
  return aCompound;
}

const StepData_Entity::Part* StepRead_Products::RepresentationPart(const Entity& theEntity)
{
  if (theEntity.IsNull())
    return nullptr;
  for (Standard_Integer i = 1; i <= theEntity->NbParts(); ++i)
  {
    const StepData_Entity::Part& aPart = theEntity->PartValue(i);
    if (aPart.Fields.size() >= 3 && aPart.Type.Search("REPRESENTATION") > 0)
      return &aPart;
  }
  return nullptr;
}

Standard_Boolean StepRead_Products::IsShapeRepresentation(const Entity& theEntity)
{
  if (theEntity.IsNull() || theEntity->IsKind("CONTEXT_DEPENDENT_SHAPE_REPRESENTATION"))
    return Standard_False;
  for (Standard_Integer i = 1; i <= theEntity->NbParts(); ++i)
  {
    const TCollection_AsciiString& aType = theEntity->PartValue(i).Type;
    static const char THE_SUFFIX[] = "SHAPE_REPRESENTATION";
    const Standard_Integer aLength = static_cast<Standard_Integer>(sizeof(THE_SUFFIX) - 1);
    if (aType.Length() >= aLength && std::strcmp(aType.ToCString() + aType.Length() - aLength, THE_SUFFIX) == 0)
      return Standard_True;
  }
  return Standard_False;
}

void StepRead_Products::collectProducts()
{
  const Standard_Integer aContextMode = Interface_Static::IVal("read.step.product.context");
  for (const char* aType : THE_DEFINITION_TYPES)
  {
    for (const Entity& aDefinition : myIndex.Of(aType))
    {
      if (myProducts.count(aDefinition.get()) != 0)
        continue;
      const StepData_Entity::Part* aPart = StepRead_Fields::FindPart(aDefinition, aType);
      const Entity aFormation = StepRead_Fields::Ref(aPart, 3);
      const StepData_Entity::Part* aFormationPart = aFormation.IsNull() || aFormation->NbParts() < 1 ? nullptr
                                                                                                   : &aFormation->PartValue(1);
      const Entity aProduct = StepRead_Fields::Ref(aFormationPart, 3);
      if (aProduct.IsNull() || !aProduct->IsKind("PRODUCT"))
      {
        myContext.AddFail(aDefinition, "Product definition without product");
        continue;
      }
      if (aContextMode >= 2)
      {
        const TCollection_AsciiString aStage = lifeCycleStage(StepRead_Fields::Ref(aPart, 4));
        if (!aStage.IsEqual(aContextMode == 2 ? "design" : "analysis"))
          continue;
      }
      Product& aRecord = myProducts[aDefinition.get()];
      aRecord.Definition = aDefinition;
      aRecord.ProductEntity = aProduct;
      aRecord.Name = StepRead_Fields::Name(aProduct, "PRODUCT", 2);
      if (isBlank(aRecord.Name))
        aRecord.Name = StepRead_Fields::Name(aProduct, "PRODUCT", 1);
      myOrder.push_back(aDefinition);
    }
  }
  std::sort(myOrder.begin(), myOrder.end(), [this](const Entity& theA, const Entity& theB) {
    return myContext.Model()->Number(theA) < myContext.Model()->Number(theB);
  });

  // Shape definitions: product_definition_shape of the definition, used
  // by a shape_definition_representation.
  for (const Entity& aUse : myIndex.Of("SHAPE_DEFINITION_REPRESENTATION"))
  {
    const StepData_Entity::Part* aPart = StepRead_Fields::FindPart(aUse, "SHAPE_DEFINITION_REPRESENTATION");
    if (aPart == nullptr)
      aPart = StepRead_Fields::FindPart(aUse, "PROPERTY_DEFINITION_REPRESENTATION");
    const Entity aShape = StepRead_Fields::Ref(aPart, 1);
    const Entity aRepresentation = StepRead_Fields::Ref(aPart, 2);
    const Entity aDefinition =
      StepRead_Fields::Ref(StepRead_Fields::FindPart(aShape, "PRODUCT_DEFINITION_SHAPE"), 3);
    const auto aProduct = myProducts.find(aDefinition.get());
    if (aProduct != myProducts.end() && IsShapeRepresentation(aRepresentation))
      aProduct->second.Representations.push_back(aRepresentation);
  }

  // Products whose geometry is in another file.
  for (const Entity& aReference : myIndex.Of("APPLIED_DOCUMENT_REFERENCE"))
  {
    const StepData_Entity::Part* aPart = StepRead_Fields::FindPart(aReference, "APPLIED_DOCUMENT_REFERENCE");
    const Entity aDocument = StepRead_Fields::Ref(aPart, 1);
    const StepData_Entity::Part* aFile = StepRead_Fields::FindPart(aDocument, "DOCUMENT_FILE");
    TCollection_AsciiString aName = StepRead_Fields::Text(aFile, 1);
    if (isBlank(aName))
      aName = StepRead_Fields::Text(aFile, 2);
    if (isBlank(aName))
      continue;
    for (const Entity& anItem : StepRead_Fields::Refs(aPart, 3))
    {
      const auto aProduct = myProducts.find(anItem.get());
      if (aProduct != myProducts.end())
        aProduct->second.ExternalFile = aName;
    }
  }
}

void StepRead_Products::collectComponents()
{
  // Placements of occurrences: context_dependent_shape_representation
  // (representation_relationship, product_definition_shape of the usage).
  std::map<const StepData_Entity*, Entity> aPlacements;
  for (const Entity& aDependent : myIndex.Of("CONTEXT_DEPENDENT_SHAPE_REPRESENTATION"))
  {
    const StepData_Entity::Part* aPart = StepRead_Fields::FindPart(aDependent, "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION");
    const Entity aUsage =
      StepRead_Fields::Ref(StepRead_Fields::FindPart(StepRead_Fields::Ref(aPart, 2), "PRODUCT_DEFINITION_SHAPE"), 3);
    if (!aUsage.IsNull())
      aPlacements[aUsage.get()] = StepRead_Fields::Ref(aPart, 1);
  }

  std::set<const StepData_Entity*> aPlaced;
  for (const Entity& aUsage : myIndex.Of("NEXT_ASSEMBLY_USAGE_OCCURRENCE"))
  {
    const StepData_Entity::Part* aPart = StepRead_Fields::FindPart(aUsage, "NEXT_ASSEMBLY_USAGE_OCCURRENCE");
    const auto aParent = myProducts.find(StepRead_Fields::Ref(aPart, 4).get());
    const auto aChild = myProducts.find(StepRead_Fields::Ref(aPart, 5).get());
    if (aParent == myProducts.end() || aChild == myProducts.end())
    {
      myContext.AddWarning(aUsage, "Assembly occurrence of a product that is not read: skipped");
      continue;
    }
    Occurrence anOccurrence;
    anOccurrence.Usage = aUsage;
    anOccurrence.Child = aChild->second.Definition;
    anOccurrence.Name = StepRead_Fields::Text(aPart, 2);
    if (isBlank(anOccurrence.Name))
      anOccurrence.Name = StepRead_Fields::Text(aPart, 1);
    const auto aRelation = aPlacements.find(aUsage.get());
    if (aRelation != aPlacements.end())
      anOccurrence.Placement = placement(aRelation->second, aParent->second, aChild->second);
    aParent->second.Components.push_back(anOccurrence);
    aPlaced.insert(aChild->first);
  }

  for (const Entity& aDefinition : myOrder)
  {
    if (aPlaced.count(aDefinition.get()) == 0)
      myRoots.push_back(aDefinition);
  }
}

gp_Trsf StepRead_Products::placement(const Entity& theRelation, const Product& theParent, const Product& theChild)
{
  gp_Trsf aTrsf;
  const StepData_Entity::Part* aPart = relationshipPart(theRelation);
  const Entity anOperator = StepRead_Fields::Ref(
    StepRead_Fields::FindPart(theRelation, "REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION"), 1);
  if (aPart == nullptr || anOperator.IsNull())
  {
    myContext.AddFail(theRelation, "Assembly placement without transformation: the component is left in place");
    return aTrsf;
  }
  // The transformation takes the child's representation into the parent's;
  // writers differ on which of the two comes first.
  const Entity aFirst = StepRead_Fields::Ref(aPart, 3);
  const Entity aSecond = StepRead_Fields::Ref(aPart, 4);
  const auto isOf = [](const Product& theProduct, const Entity& theRepresentation) {
    return std::find(theProduct.Representations.begin(), theProduct.Representations.end(), theRepresentation)
        != theProduct.Representations.end();
  };
  const bool isInverted = !isOf(theChild, aFirst) && isOf(theParent, aFirst);
  const Entity aParentRepresentation = isInverted ? aFirst : aSecond;
  try
  {
    myContext.SetUnits(StepRead_Fields::Ref(RepresentationPart(aParentRepresentation), 3));
    if (!StepRead_Geometry::Transformation(anOperator, myContext, aTrsf))
      return gp_Trsf();
  }
  catch (const Standard_Failure& theFailure)
  {
    addFailure(myContext, theRelation, theFailure);
    return gp_Trsf();
  }
  if (isInverted)
    aTrsf.Invert();
  return aTrsf;
}

void StepRead_Products::cutCycles()
{
  // Depth-first from the roots, then from what they do not reach (products
  // inside a cycle only): an occurrence leading back into the path being
  // walked closes a cycle and is cut.
  std::vector<Entity> aStarts = myRoots;
  aStarts.insert(aStarts.end(), myOrder.begin(), myOrder.end());
  enum class State { New, OnPath, Done };
  std::map<const StepData_Entity*, State> aStates;
  for (const Entity& aStart : aStarts)
  {
    if (aStates[aStart.get()] != State::New)
      continue;
    std::vector<std::pair<const StepData_Entity*, size_t>> aPath;
    aPath.emplace_back(aStart.get(), 0);
    aStates[aStart.get()] = State::OnPath;
    while (!aPath.empty())
    {
      Product& aProduct = myProducts[aPath.back().first];
      const size_t aNext = aPath.back().second;
      if (aNext >= aProduct.Components.size())
      {
        aStates[aPath.back().first] = State::Done;
        aPath.pop_back();
        continue;
      }
      const Occurrence& anOccurrence = aProduct.Components[aNext];
      const State aChildState = aStates[anOccurrence.Child.get()];
      if (aChildState == State::OnPath)
      {
        myContext.AddFail(anOccurrence.Usage, "The assembly places itself: this occurrence closes the cycle and is left out");
        aProduct.Components.erase(aProduct.Components.begin() + static_cast<std::ptrdiff_t>(aNext));
        continue;
      }
      ++aPath.back().second;
      if (aChildState == State::New)
      {
        aStates[anOccurrence.Child.get()] = State::OnPath;
        aPath.emplace_back(anOccurrence.Child.get(), 0);
      }
    }
  }
}

const StepRead_Products::Product* StepRead_Products::Find(const Entity& theDefinition) const
{
  const auto anIter = myProducts.find(theDefinition.get());
  return anIter != myProducts.end() ? &anIter->second : nullptr;
}

std::vector<StepRead_Fields::Entity> StepRead_Products::FreeRepresentations() const
{
  std::set<const StepData_Entity*> aUsed;
  const auto useAll = [&aUsed](const StepData_Entity::Part* thePart) {
    if (thePart == nullptr)
      return;
    for (const StepData_Field& aField : thePart->Fields)
      aUsed.insert(StepRead_Fields::Ref(&aField).get());
  };
  for (const char* aType : { "SHAPE_DEFINITION_REPRESENTATION", "REPRESENTATION_MAP" })
  {
    for (const Entity& anEntity : myIndex.Of(aType))
      useAll(StepRead_Fields::FindPart(anEntity, aType));
  }
  for (const char* aType : { "REPRESENTATION_RELATIONSHIP", "SHAPE_REPRESENTATION_RELATIONSHIP" })
  {
    for (const Entity& anEntity : myIndex.Of(aType))
      useAll(relationshipPart(anEntity));
  }
  std::vector<Entity> aResult;
  for (Standard_Integer i = 1; i <= myContext.Model()->NbEntities(); ++i)
  {
    const Entity anEntity = quorvane::handle<StepData_Entity>::DownCast(myContext.Model()->Value(i));
    if (IsShapeRepresentation(anEntity) && aUsed.count(anEntity.get()) == 0)
      aResult.push_back(anEntity);
  }
  return aResult;
}

Standard_Boolean StepRead_Products::isSelectedRepresentation(const Entity& theRepresentation) const
{
  if (myReprMode < 2 || myReprMode > 7)
    return Standard_True;
  return theRepresentation->IsKind(THE_REPRESENTATION_MODES[myReprMode - 2]);
}

std::vector<StepRead_Products::ItemsOf> StepRead_Products::representationItems(const Entity& theRepresentation) const
{
  std::vector<ItemsOf> aResult;
  std::set<const StepData_Entity*> aSeen { theRepresentation.get() };
  std::vector<Entity> aQueue { theRepresentation };
  for (size_t aNext = 0; aNext < aQueue.size(); ++aNext)
  {
    const Entity aRepresentation = aQueue[aNext];
    const StepData_Entity::Part* aPart = RepresentationPart(aRepresentation);
    if (aPart != nullptr && isSelectedRepresentation(aRepresentation))
    {
      std::vector<Entity> anItems = StepRead_Fields::Refs(aPart, 2);
      if (!anItems.empty())
        aResult.push_back({ aRepresentation, StepRead_Fields::Ref(aPart, 3), std::move(anItems) });
    }
    if (!myToFollowRelations)
      continue;
    const auto aRelated = myRelated.find(aRepresentation.get());
    if (aRelated == myRelated.end())
      continue;
    for (const Entity& anOther : aRelated->second)
    {
      if (IsShapeRepresentation(anOther) && aSeen.insert(anOther.get()).second)
        aQueue.push_back(anOther);
    }
  }
  return aResult;
}

std::vector<StepRead_Fields::Entity> StepRead_Products::ProductRepresentations() const
{
  std::vector<Entity> aResult;
  for (const Entity& aDefinition : myOrder)
  {
    const Product* aProduct = Find(aDefinition);
    aResult.insert(aResult.end(), aProduct->Representations.begin(), aProduct->Representations.end());
  }
  return aResult;
}

std::vector<StepRead_Fields::Entity> StepRead_Products::TreeRepresentations(const Entity& theDefinition) const
{
  std::vector<Entity> aResult;
  std::set<const StepData_Entity*> aSeen { theDefinition.get() };
  std::vector<const Product*> aStack;
  if (const Product* aRoot = Find(theDefinition))
    aStack.push_back(aRoot);
  while (!aStack.empty())
  {
    const Product* aProduct = aStack.back();
    aStack.pop_back();
    aResult.insert(aResult.end(), aProduct->Representations.begin(), aProduct->Representations.end());
    for (const Occurrence& anOccurrence : aProduct->Components)
    {
      const Product* aChild = Find(anOccurrence.Child);
      if (aChild != nullptr && aSeen.insert(anOccurrence.Child.get()).second)
        aStack.push_back(aChild);
    }
  }
  return aResult;
}

void StepRead_Products::TranslateAhead(const std::vector<Entity>& theRepresentations)
{
  // Items in the order the walk meets them, each once, under the units of
  // the first representation holding it.
  std::vector<std::pair<Entity, Entity>> anItems;
  std::set<const StepData_Entity*> aSeen;
  for (const Entity& aRepresentation : theRepresentations)
  {
    for (const ItemsOf& anOf : representationItems(aRepresentation))
    {
      for (const Entity& anItem : anOf.Items)
      {
        if (!anItem.IsNull() && !isPlacement(anItem) && myAhead.count(anItem.get()) == 0
            && aSeen.insert(anItem.get()).second && TransferBRep::ShapeResult(myContext.Process(), anItem).IsNull())
          anItems.emplace_back(anItem, anOf.Context);
      }
    }
  }
  if (anItems.size() < 2)
    return;

  const OSD_StageTimes aStage("STEP items translated ahead");
  // Batches let the calling thread see the user's break between them.
  const size_t aNbThreads = size_t(std::max(1, OSD_ThreadPool::DefaultPool()->NbDefaultThreadsToLaunch()));
  const size_t aBatch = THE_AHEAD_PER_THREAD * aNbThreads;
  const quorvane::handle<StepData_StepModel>& aModel = myContext.Model();
  for (size_t aFirst = 0; aFirst < anItems.size() && !myContext.UserBreak(); aFirst += aBatch)
  {
    const size_t aLast = std::min(anItems.size(), aFirst + aBatch);
    std::vector<Ahead> aResults(aLast - aFirst);
    // Fewer items than threads, one of them holding most of the faces,
    // leave threads idle: the items are then translated one after the
    // other on this thread, each making the faces of its shells on the pool
    // (which a loop inside a pool job cannot).
    size_t aMost = 0, aSum = 0;
    for (size_t i = aFirst; i < aLast && aLast - aFirst < aNbThreads; ++i)
    {
      const size_t aNb = nbFaces(anItems[i].first);
      aMost = std::max(aMost, aNb);
      aSum += aNb;
    }
    const bool isOneByOne = aLast - aFirst < aNbThreads && aMost > aSum - aMost;
    OSD_Parallel::For(0, Standard_Integer(aLast - aFirst), [&](const Standard_Integer theIndex) {
      const auto& [anItem, aUnits] = anItems[aFirst + size_t(theIndex)];
      Ahead& aResult = aResults[size_t(theIndex)];
      aResult.Units = aUnits;
      // The units' own warnings are the walk's: they go nowhere here.
      StepRead_Context aContext(aModel, new Transfer_TransientProcess(THE_AHEAD_BINDERS), nullptr);
      try
      {
        aContext.SetUnits(aUnits);
      }
      catch (const Standard_Failure&)
      {
        // The walk reports it, and translates the item under the units it
        // has then.
        aResult.Units.Nullify();
        return;
      }
      aResult.Messages = new Transfer_TransientProcess(THE_AHEAD_BINDERS);
      aResult.Messages->SetModel(aModel);
      const quorvane::handle<CountingBreak> aBreak = new CountingBreak();
      StepRead_Context aWork = aContext.Reporting(aResult.Messages, aBreak);
      try
      {
        aResult.Shape = translate(anItem, aWork);
        // The processing changes only the item's own shapes in place (the
        // rest it records), so it runs here too; its history is merged
        // when the walk takes the item.
        if (!aResult.Shape.IsNull() && !isTessellated(anItem))
          aResult.Processed = Processed(aResult.Shape, aWork, aResult.History);
      }
      catch (const Standard_Failure& theFailure)
      {
        aResult.IsFailed = true;
        aResult.Failure = theFailure.GetMessageString();
      }
      aResult.NbAsked = aBreak->NbAsked();
    }, isOneByOne);
    for (size_t i = 0; i < aResults.size(); ++i)
    {
      if (!aResults[i].Units.IsNull())
        myAhead.emplace(anItems[aFirst + i].first.get(), std::move(aResults[i]));
    }
  }
}

TopoDS_Shape StepRead_Products::itemShape(const Entity& theItem, const Entity& theUnits)
{
  if (isPlacement(theItem))
    return TopoDS_Shape();
  TopoDS_Shape aShape = TransferBRep::ShapeResult(myContext.Process(), theItem);
  if (!aShape.IsNull())
    return aShape;
  const Standard_Integer aFirstBound = myContext.Process()->NbMapped() + 1;
  TopoDS_Shape aProcessed;
  quorvane::handle<Standard_Transient> aHistory;
  const auto anAhead = myAhead.find(theItem.get());
  if (anAhead != myAhead.end() && anAhead->second.Units == theUnits)
  {
    // The messages in the order they were sent, then the failure.
    const Ahead aDone = std::move(anAhead->second);
    myAhead.erase(anAhead);
    // A break the translation would have seen leaves the item out.
    for (int i = 0; i < aDone.NbAsked; ++i)
    {
      if (myContext.UserBreak())
        return TopoDS_Shape();
    }
    const quorvane::handle<Transfer_TransientProcess>& aProcess = myContext.Process();
    for (Standard_Integer i = 1; !aProcess.IsNull() && i <= aDone.Messages->NbMapped(); ++i)
    {
      const quorvane::handle<Interface_Check> aCheck = aDone.Messages->MapItem(i)->Check();
      const quorvane::handle<Standard_Transient>& anEntity = aDone.Messages->Mapped(i);
      for (Standard_Integer j = 1; j <= aCheck->NbFails(); ++j)
        aProcess->AddFail(anEntity, aCheck->CFail(j, Standard_True), aCheck->CFail(j, Standard_False));
      for (Standard_Integer j = 1; j <= aCheck->NbWarnings(); ++j)
        aProcess->AddWarning(anEntity, aCheck->CWarning(j, Standard_True), aCheck->CWarning(j, Standard_False));
    }
    if (aDone.IsFailed)
    {
      myContext.AddFail(theItem, (TCollection_AsciiString("Not translated: ") + aDone.Failure).ToCString());
      return TopoDS_Shape();
    }
    aShape = aDone.Shape;
    aProcessed = aDone.Processed;
    aHistory = aDone.History;
  }
  else
  {
    try
    {
      aShape = translate(theItem, myContext);
    }
    catch (const Standard_Failure& theFailure)
    {
      addFailure(myContext, theItem, theFailure);
      return TopoDS_Shape();
    }
  }
  TransferBRep::SetShapeResult(myContext.Process(), theItem, aShape);
  if (aShape.IsNull())
    return aShape;
  bindSubShapes(theItem, aShape);
  // Triangulations carry no geometry the processing could mend.
  if (isTessellated(theItem) || myContext.UserBreak())
    return aShape;
  // The sub-shapes bound above follow what the processing replaced.
  if (aProcessed.IsNull())
    aProcessed = Processed(aShape, myContext, aHistory);
  if (!myContext.Process().IsNull())
    XSAlgo::AlgoContainer()->MergeTransferInfo(myContext.Process(), aHistory, aFirstBound);
  TransferBRep::SetShapeResult(myContext.Process(), theItem, aProcessed);
  return aProcessed;
}

TopoDS_Shape StepRead_Products::RepresentationShape(const Entity& theRepresentation)
{
  std::vector<TopoDS_Shape> aShapes;
  for (const ItemsOf& anOf : representationItems(theRepresentation))
  {
    if (myContext.UserBreak())
      break;
    try
    {
      myContext.SetUnits(anOf.Context);
    }
    catch (const Standard_Failure& theFailure)
    {
      addFailure(myContext, anOf.Representation, theFailure);
    }
    for (const Entity& anItem : anOf.Items)
    {
      if (myContext.UserBreak())
        break;
      const TopoDS_Shape aShape = itemShape(anItem, anOf.Context);
      if (!aShape.IsNull())
        aShapes.push_back(aShape);
    }
  }
  return OneOrCompound(aShapes);
}

TopoDS_Shape StepRead_Products::OwnShape(const Product& theProduct)
{
  std::vector<TopoDS_Shape> aShapes;
  for (const Entity& aRepresentation : theProduct.Representations)
  {
    const TopoDS_Shape aShape = RepresentationShape(aRepresentation);
    if (!aShape.IsNull())
      aShapes.push_back(aShape);
  }
  return OneOrCompound(aShapes);
}

TopoDS_Shape StepRead_Products::WholeShape(const Entity& theDefinition,
                                           const std::function<TopoDS_Shape(const Product&)>& theExternal)
{
  if (Find(theDefinition) == nullptr)
    return TopoDS_Shape();
  // Post-order over the (acyclic) tree: a product is made once its
  // components are.
  std::vector<std::pair<const StepData_Entity*, bool>> aStack { { theDefinition.get(), false } };
  while (!aStack.empty() && !myContext.UserBreak())
  {
    const auto [aDefinition, isExpanded] = aStack.back();
    if (myWhole.count(aDefinition) != 0)
    {
      aStack.pop_back();
      continue;
    }
    const Product& aProduct = myProducts[aDefinition];
    if (!isExpanded)
    {
      aStack.back().second = true;
      for (const Occurrence& anOccurrence : aProduct.Components)
        aStack.emplace_back(anOccurrence.Child.get(), false);
      continue;
    }
    aStack.pop_back();
    TopoDS_Shape anOwn = OwnShape(aProduct);
    if (anOwn.IsNull() && theExternal)
      anOwn = theExternal(aProduct);
    if (aProduct.Components.empty())
    {
      myWhole[aDefinition] = anOwn;
      continue;
    }
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    if (!anOwn.IsNull())
      aBuilder.Add(aCompound, anOwn);
    for (const Occurrence& anOccurrence : aProduct.Components)
    {
      const TopoDS_Shape& aChild = myWhole[anOccurrence.Child.get()];
      if (!aChild.IsNull())
        aBuilder.Add(aCompound, aChild.Moved(TopLoc_Location(anOccurrence.Placement)));
    }
    myWhole[aDefinition] = aCompound;
  }
  const auto aResult = myWhole.find(theDefinition.get());
  return aResult != myWhole.end() ? aResult->second : TopoDS_Shape();
}
