#include <Graphic3d_Group.hxx>

#include <Graphic3d_Structure.hxx>

Graphic3d_Group::Graphic3d_Group(const quorvane::handle<Graphic3d_Structure>& theStructure)
: myStructure(theStructure.get()),
  myRevision(0),
  myNbArrays(0),
  myIsEmpty(Standard_True),
  myContainsFacet(Standard_False),
  myIsClosed(Standard_False)
{
}

Graphic3d_Group::~Graphic3d_Group()
{
}

quorvane::handle<Graphic3d_Structure> Graphic3d_Group::Structure() const
{
  return quorvane::handle<Graphic3d_Structure>(myStructure);
}

void Graphic3d_Group::notifyChanged() const
{
  // The driver must draw again; the bounds are what they were.
  if (myStructure != nullptr)
    myStructure->Update(Standard_False);
}

void Graphic3d_Group::Update(Standard_Boolean theBoundsGrew) const
{
  if (myStructure == nullptr)
    return;
  // Adding primitives only grows the bounds: no need to walk every group.
  if (theBoundsGrew)
    myStructure->extendBounds(myBounds);
  myStructure->Update(!theBoundsGrew);
}

void Graphic3d_Group::SetGroupPrimitivesAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect)
{
  if (IsDeleted() || theAspect.IsNull())
    return;
  myAspects = theAspect;
  ++myRevision;
  notifyChanged();
}

void Graphic3d_Group::SetPrimitivesAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect)
{
  if (IsDeleted() || theAspect.IsNull())
    return;
  if (myAspects.IsNull())
  {
    SetGroupPrimitivesAspect(theAspect);
    return;
  }
  Element anElem;
  anElem.Kind = ElementKind_Aspect;
  anElem.Aspect = theAspect;
  myElements.Append(anElem);
  ++myRevision;
  notifyChanged();
}

void Graphic3d_Group::SynchronizeAspects()
{
  ++myRevision;
  notifyChanged();
}

void Graphic3d_Group::ReplaceAspects(const NCollection_DataMap<quorvane::handle<Graphic3d_Aspects>, quorvane::handle<Graphic3d_Aspects>>& theMap)
{
  if (theMap.IsEmpty())
    return;
  quorvane::handle<Graphic3d_Aspects> aNewAspect;
  if (!myAspects.IsNull() && theMap.Find(myAspects, aNewAspect))
    myAspects = aNewAspect;
  for (SequenceOfElements::Iterator anElemIter(myElements); anElemIter.More(); anElemIter.Next())
  {
    Element& anElem = anElemIter.ChangeValue();
    if (anElem.Kind == ElementKind_Aspect && theMap.Find(anElem.Aspect, aNewAspect))
      anElem.Aspect = aNewAspect;
  }
  SynchronizeAspects();
}

void Graphic3d_Group::AddPrimitiveArray(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& thePrim,
                                        Standard_Boolean theToEvalMinMax)
{
  if (thePrim.IsNull())
    return;
  AddPrimitiveArray(thePrim->Type(), thePrim->Indices(), thePrim->Attributes(), thePrim->Bounds(), theToEvalMinMax);
}

void Graphic3d_Group::addBounds(const Graphic3d_IndexBuffer* theIndices, const Graphic3d_Buffer& theAttribs)
{
  const Standard_Integer aPosIndex = theAttribs.FindAttribute(Graphic3d_TOA_POS);
  if (aPosIndex < 0 || theAttribs.Data() == nullptr)
    return;
  const Graphic3d_TypeOfData aPosType = theAttribs.Attribute(aPosIndex).DataType;
  if (aPosType != Graphic3d_TOD_VEC2 && aPosType != Graphic3d_TOD_VEC3 && aPosType != Graphic3d_TOD_VEC4)
    return;

  const Standard_Integer aNbElems = theIndices != nullptr ? theIndices->NbElements : theAttribs.NbElements;
  for (Standard_Integer anElemIter = 0; anElemIter < aNbElems; ++anElemIter)
  {
    const Standard_Integer aVertex = theIndices != nullptr ? theIndices->Index(anElemIter) : anElemIter;
    if (aVertex < 0 || aVertex >= theAttribs.NbElements)
      continue; // an index past the vertices is the array's fault, not a reason to read beyond them
    const Standard_ShortReal* aPos = reinterpret_cast<const Standard_ShortReal*>(theAttribs.AttributeValue(aPosIndex, aVertex));
    myBounds.Add(Graphic3d_Vec4(aPos[0], aPos[1], aPosType == Graphic3d_TOD_VEC2 ? 0.0f : aPos[2], 1.0f));
  }
}

void Graphic3d_Group::AddPrimitiveArray(Graphic3d_TypeOfPrimitiveArray theType,
                                        const quorvane::handle<Graphic3d_IndexBuffer>& theIndices,
                                        const quorvane::handle<Graphic3d_Buffer>& theAttribs,
                                        const quorvane::handle<Graphic3d_BoundBuffer>& theBounds,
                                        Standard_Boolean theToEvalMinMax)
{
  if (IsDeleted() || theAttribs.IsNull())
    return;

  if (!myContainsFacet && theType != Graphic3d_TOPA_POLYLINES && theType != Graphic3d_TOPA_SEGMENTS
   && theType != Graphic3d_TOPA_POINTS && theType != Graphic3d_TOPA_LINES_ADJACENCY
   && theType != Graphic3d_TOPA_LINE_STRIP_ADJACENCY)
  {
    myStructure->GroupsWithFacet(1);
    myContainsFacet = Standard_True;
  }

  Element anElem;
  anElem.Kind = ElementKind_Array;
  anElem.ArrayType = theType;
  anElem.Indices = theIndices;
  anElem.Attributes = theAttribs;
  anElem.Bounds = theBounds;
  myElements.Append(anElem);
  ++myNbArrays;
  myIsEmpty = Standard_False;

  if (theToEvalMinMax)
    addBounds(theIndices.get(), *theAttribs);
  ++myRevision;
  Update(Standard_True);
}

void Graphic3d_Group::AddText(const quorvane::handle<Graphic3d_Text>& theTextParams, Standard_Boolean theToEvalMinMax)
{
  if (IsDeleted() || theTextParams.IsNull())
    return;
  Element anElem;
  anElem.Kind = ElementKind_Text;
  anElem.Text = theTextParams;
  myElements.Append(anElem);
  myIsEmpty = Standard_False;
  if (theToEvalMinMax)
  {
    const gp_Pnt& aPos = theTextParams->Position();
    myBounds.Add(Graphic3d_Vec4(Standard_ShortReal(aPos.X()), Standard_ShortReal(aPos.Y()), Standard_ShortReal(aPos.Z()), 1.0f));
  }
  ++myRevision;
  Update(Standard_True);
}

void Graphic3d_Group::Text(Standard_CString theText, const gp_Pnt& thePoint, Standard_Real theHeight,
                           Standard_Boolean theToEvalMinMax)
{
  quorvane::handle<Graphic3d_Text> aText = new Graphic3d_Text(Standard_ShortReal(theHeight));
  aText->SetText(theText);
  aText->SetPosition(thePoint);
  AddText(aText, theToEvalMinMax);
}

void Graphic3d_Group::AddElement(const quorvane::handle<Graphic3d_CustomElement>& theElement)
{
  if (IsDeleted() || theElement.IsNull())
    return;
  Element anElem;
  anElem.Kind = ElementKind_Custom;
  anElem.Custom = theElement;
  myElements.Append(anElem);
  myIsEmpty = Standard_False;
  const Graphic3d_BndBox3d aBox = theElement->BoundingBox();
  if (aBox.IsValid())
  {
    myBounds.Add(Graphic3d_Vec4(Standard_ShortReal(aBox.CornerMin().x()), Standard_ShortReal(aBox.CornerMin().y()),
                                Standard_ShortReal(aBox.CornerMin().z()), 1.0f));
    myBounds.Add(Graphic3d_Vec4(Standard_ShortReal(aBox.CornerMax().x()), Standard_ShortReal(aBox.CornerMax().y()),
                                Standard_ShortReal(aBox.CornerMax().z()), 1.0f));
  }
  ++myRevision;
  Update(Standard_True);
}

void Graphic3d_Group::SetStencilTestOptions(Standard_Boolean theIsEnabled)
{
  if (IsDeleted())
    return;
  Element anElem;
  anElem.Kind = ElementKind_StencilTest;
  anElem.IsOn = theIsEnabled;
  myElements.Append(anElem);
  ++myRevision;
}

void Graphic3d_Group::SetFlippingOptions(Standard_Boolean theIsEnabled, const gp_Ax2& theRefPlane)
{
  if (IsDeleted())
    return;
  Element anElem;
  anElem.Kind = ElementKind_Flipping;
  anElem.IsOn = theIsEnabled;
  anElem.RefPlane = theRefPlane;
  myElements.Append(anElem);
  ++myRevision;
}

void Graphic3d_Group::SetMinMaxValues(Standard_Real theXMin, Standard_Real theYMin, Standard_Real theZMin,
                                      Standard_Real theXMax, Standard_Real theYMax, Standard_Real theZMax)
{
  myBounds = Graphic3d_BndBox4f(Graphic3d_Vec4(Standard_ShortReal(theXMin), Standard_ShortReal(theYMin), Standard_ShortReal(theZMin), 1.0f),
                                Graphic3d_Vec4(Standard_ShortReal(theXMax), Standard_ShortReal(theYMax), Standard_ShortReal(theZMax), 1.0f));
  Update();
}

void Graphic3d_Group::MinMaxValues(Standard_Real& theXMin, Standard_Real& theYMin, Standard_Real& theZMin,
                                   Standard_Real& theXMax, Standard_Real& theYMax, Standard_Real& theZMax) const
{
  if (!myBounds.IsValid())
  {
    theXMin = theYMin = theZMin = theXMax = theYMax = theZMax = 0.0;
    return;
  }
  theXMin = myBounds.CornerMin().x();
  theYMin = myBounds.CornerMin().y();
  theZMin = myBounds.CornerMin().z();
  theXMax = myBounds.CornerMax().x();
  theYMax = myBounds.CornerMax().y();
  theZMax = myBounds.CornerMax().z();
}

void Graphic3d_Group::Clear(Standard_Boolean theUpdateStructureMgr)
{
  if (IsDeleted())
    return;
  for (SequenceOfElements::Iterator anElemIter(myElements); anElemIter.More(); anElemIter.Next())
  {
    if (!anElemIter.Value().Custom.IsNull())
      anElemIter.Value().Custom->Release();
  }
  myElements.Clear();
  myBounds.Clear();
  myNbArrays = 0;
  myIsEmpty = Standard_True;
  if (myContainsFacet)
  {
    myStructure->GroupsWithFacet(-1);
    myContainsFacet = Standard_False;
  }
  ++myRevision;
  if (theUpdateStructureMgr)
    Update();
}

void Graphic3d_Group::Remove()
{
  if (IsDeleted())
    return;
  Graphic3d_Structure* aStructure = myStructure;
  Clear(Standard_False);
  aStructure->removeGroup(this);
  myStructure = nullptr;
}
