#include <Graphic3d_Layer.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  Graphic3d_DisplayPriority clampPriority(Graphic3d_DisplayPriority thePriority)
  {
    return Graphic3d_DisplayPriority(std::clamp(Standard_Integer(thePriority),
                                                Standard_Integer(Graphic3d_DisplayPriority_Bottom),
                                                Standard_Integer(Graphic3d_DisplayPriority_Topmost)));
  }
}

Graphic3d_Layer::Graphic3d_Layer(Graphic3d_ZLayerId theId, const Graphic3d_ZLayerSettings& theSettings)
: myLayerSettings(theSettings),
  myLayerId(theId),
  myNbStructures(0)
{
}

void Graphic3d_Layer::Add(const quorvane::handle<Graphic3d_CStructure>& theStruct, Graphic3d_DisplayPriority thePriority)
{
  if (theStruct.IsNull())
    return;
  Graphic3d_DisplayPriority anOldPriority = Graphic3d_DisplayPriority_INVALID;
  Remove(theStruct.get(), anOldPriority);
  myArray[clampPriority(thePriority)].Add(theStruct);
  ++myNbStructures;
}

Standard_Boolean Graphic3d_Layer::Remove(const Graphic3d_CStructure* theStruct, Graphic3d_DisplayPriority& thePriority)
{
  thePriority = Graphic3d_DisplayPriority_INVALID;
  for (Standard_Integer aPriorIter = 0; aPriorIter < Graphic3d_DisplayPriority_NB; ++aPriorIter)
  {
    IndexedMapOfStructure& aStructures = myArray[aPriorIter];
    const Standard_Integer anIndex = aStructures.FindIndex(quorvane::handle<Graphic3d_CStructure>(theStruct));
    if (anIndex == 0)
      continue;
    // The last one takes the removed one's place: removal stays cheap in
    // large layers, and order within one priority carries no meaning.
    aStructures.RemoveFromIndex(anIndex);
    --myNbStructures;
    thePriority = Graphic3d_DisplayPriority(aPriorIter);
    return Standard_True;
  }
  return Standard_False;
}

Standard_Boolean Graphic3d_Layer::Contains(const Graphic3d_CStructure* theStruct) const
{
  const quorvane::handle<Graphic3d_CStructure> aStruct(theStruct);
  for (Standard_Integer aPriorIter = 0; aPriorIter < Graphic3d_DisplayPriority_NB; ++aPriorIter)
  {
    if (myArray[aPriorIter].Contains(aStruct))
      return Standard_True;
  }
  return Standard_False;
}

Graphic3d_BndBox3d Graphic3d_Layer::BoundingBox(Standard_Integer theViewId,
                                                const quorvane::handle<Graphic3d_Camera>& theCamera,
                                                Standard_Integer theWindowWidth,
                                                Standard_Integer theWindowHeight,
                                                Standard_Boolean theToIncludeAuxiliary) const
{
  Graphic3d_BndBox3d aBox;
  for (Standard_Integer aPriorIter = 0; aPriorIter < Graphic3d_DisplayPriority_NB; ++aPriorIter)
  {
    const IndexedMapOfStructure& aStructures = myArray[aPriorIter];
    for (Standard_Integer aStructIter = 1; aStructIter <= aStructures.Extent(); ++aStructIter)
    {
      const Graphic3d_CStructure* aStructure = aStructures.FindKey(aStructIter).get();
      if (!aStructure->IsVisible(theViewId) || aStructure->IsForHighlight)
        continue;
      if (aStructure->IsInfinite && !theToIncludeAuxiliary)
        continue;

      Graphic3d_BndBox3d aStructBox = aStructure->BoundingBox();
      if (!aStructBox.IsValid())
        continue;
      // A box reaching beyond single precision is a marker of an infinite object.
      const Standard_Real aLimit = 1.0e37;
      if (aStructure->IsInfinite
       && (std::abs(aStructBox.CornerMin().x()) >= aLimit || std::abs(aStructBox.CornerMax().x()) >= aLimit))
      {
        continue;
      }
      if (!aStructure->Transformation().IsNull())
      {
        Graphic3d_Mat4d aTrsf;
        aStructure->Transformation()->Trsf().GetMat4(aTrsf);
        aStructBox = aStructBox.Transformed(aTrsf);
      }

      const quorvane::handle<Graphic3d_TransformPers>& aTrsfPers = aStructure->TransformPersistence();
      if (!aTrsfPers.IsNull())
      {
        if (!theToIncludeAuxiliary || aTrsfPers->IsTrihedronOr2d() || theCamera.IsNull())
          continue;
        aTrsfPers->Apply(theCamera, theCamera->ProjectionMatrix(), theCamera->OrientationMatrix(),
                         theWindowWidth, theWindowHeight, aStructBox);
      }
      aBox.Combine(aStructBox);
    }
  }
  return aBox;
}
