#include <BinMNaming_NamedShapeDriver.hxx>

#include <Standard_Failure.hxx>
#include <TNaming_Builder.hxx>
#include <TNaming_NamedShape.hxx>

#include <vector>

namespace
{
  //! Gives the builder one stored pair with the operation of theEvolution.
  void build(TNaming_Builder& theBuilder, const TNaming_Evolution theEvolution, const TNaming_NamedShape::ShapePair& thePair)
  {
    switch (theEvolution)
    {
      case TNaming_PRIMITIVE: theBuilder.Generated(thePair.second); break;
      case TNaming_GENERATED: theBuilder.Generated(thePair.first, thePair.second); break;
      case TNaming_DELETE: theBuilder.Delete(thePair.first); break;
      case TNaming_SELECTED: theBuilder.Select(thePair.second, thePair.first); break;
      // The builder has no replacement of its own: it reads back as a modification.
      default: theBuilder.Modify(thePair.first, thePair.second); break;
    }
  }
}

BinMNaming_NamedShapeDriver::BinMNaming_NamedShapeDriver(const quorvane::handle<Message_Messenger>& theMessenger)
: BinMDF_ADriver(theMessenger)
{
}

quorvane::handle<TDF_Attribute> BinMNaming_NamedShapeDriver::NewEmpty() const
{
  return new TNaming_NamedShape();
}

void BinMNaming_NamedShapeDriver::Paste(const quorvane::handle<TDF_Attribute>& theSource,
                                        BinMDF_Archive& theTarget) const
{
  const TNaming_NamedShape* aShape = dynamic_cast<const TNaming_NamedShape*>(theSource.get());
  if (aShape == nullptr)
    return;
  TNaming_Evolution anEvolution = aShape->Evolution();
  Standard_Integer aVersion = aShape->Version();
  Standard_Integer aCount = static_cast<Standard_Integer>(aShape->Pairs().size());
  theTarget.Enum("evolution", anEvolution, TNaming_PRIMITIVE, TNaming_SELECTED);
  theTarget.Int("version", aVersion);
  theTarget.BeginList("pairs", aCount);
  for (const TNaming_NamedShape::ShapePair& aPair : aShape->Pairs())
  {
    TopoDS_Shape anOld = aPair.first;
    TopoDS_Shape aNew = aPair.second;
    theTarget.BeginItem();
    theTarget.Shape("old", anOld);
    theTarget.Shape("new", aNew);
    theTarget.EndItem();
  }
  theTarget.EndList();
}

Standard_Boolean BinMNaming_NamedShapeDriver::Paste(BinMDF_Archive& theSource,
                                                    const quorvane::handle<TDF_Attribute>& theTarget) const
{
  const quorvane::handle<TNaming_NamedShape> aTarget = quorvane::handle<TNaming_NamedShape>::DownCast(theTarget);
  if (aTarget.IsNull())
    return theSource.Fail("attribute of another kind");
  TNaming_Evolution anEvolution = TNaming_PRIMITIVE;
  Standard_Integer aVersion = 0;
  Standard_Integer aCount = 0;
  if (!theSource.Enum("evolution", anEvolution, TNaming_PRIMITIVE, TNaming_SELECTED)
      || !theSource.Int("version", aVersion) || !theSource.BeginList("pairs", aCount))
    return Standard_False;
  std::vector<TNaming_NamedShape::ShapePair> aPairs;
  for (Standard_Integer anIndex = 0; anIndex < aCount; ++anIndex)
  {
    TopoDS_Shape anOld, aNew;
    if (!theSource.BeginItem() || !theSource.Shape("old", anOld) || !theSource.Shape("new", aNew)
        || !theSource.EndItem())
      return Standard_False;
    aPairs.emplace_back(anOld, aNew);
  }
  if (!theSource.EndList())
    return Standard_False;
  // The builder works on the attribute of a label: the shapes go in once the
  // attribute is attached.
  theSource.Defer([aTarget, aPairs, anEvolution, aVersion]() {
    TNaming_Builder aBuilder(aTarget->Label());
    for (const TNaming_NamedShape::ShapePair& aPair : aPairs)
      build(aBuilder, anEvolution, aPair);
    aTarget->SetVersion(aVersion);
    return Standard_True;
  });
  return Standard_True;
}
