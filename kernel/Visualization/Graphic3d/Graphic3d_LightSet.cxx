#include <Graphic3d_LightSet.hxx>

Graphic3d_LightSet::Graphic3d_LightSet()
: myNbEnabled(0),
  myNbCastShadows(0),
  myRevision(1),
  myCacheRevision(0)
{
  for (Standard_Integer& aCount : myLightTypesEnabled)
    aCount = 0;
}

Graphic3d_LightSet::Graphic3d_LightSet(const Graphic3d_LightSet& theOther)
: Standard_Transient(theOther),
  myLights(theOther.myLights),
  myAmbient(theOther.myAmbient),
  myKeyEnabledLong(theOther.myKeyEnabledLong),
  myNbEnabled(theOther.myNbEnabled),
  myNbCastShadows(theOther.myNbCastShadows),
  myRevision(theOther.myRevision),
  myCacheRevision(theOther.myCacheRevision)
{
  for (Standard_Integer aTypeIter = 0; aTypeIter < Graphic3d_TypeOfLightSource_NB; ++aTypeIter)
    myLightTypesEnabled[aTypeIter] = theOther.myLightTypesEnabled[aTypeIter];
}

Graphic3d_LightSet& Graphic3d_LightSet::operator=(const Graphic3d_LightSet& theOther)
{
  if (this == &theOther)
    return *this;
  myLights = theOther.myLights;
  myAmbient = theOther.myAmbient;
  myKeyEnabledLong = theOther.myKeyEnabledLong;
  myNbEnabled = theOther.myNbEnabled;
  myNbCastShadows = theOther.myNbCastShadows;
  // A copy must look changed to whoever cached the set it replaces.
  myRevision = theOther.myRevision + myRevision + 1;
  myCacheRevision = 0;
  for (Standard_Integer aTypeIter = 0; aTypeIter < Graphic3d_TypeOfLightSource_NB; ++aTypeIter)
    myLightTypesEnabled[aTypeIter] = theOther.myLightTypesEnabled[aTypeIter];
  return *this;
}

Standard_Boolean Graphic3d_LightSet::Add(const quorvane::handle<Graphic3d_CLight>& theLight)
{
  if (theLight.IsNull() || myLights.Contains(theLight))
    return Standard_False;
  // Revision 0 never matches a light's own, so the next update sees it as changed.
  myLights.Add(theLight, Standard_Size(0));
  ++myRevision;
  return Standard_True;
}

Standard_Boolean Graphic3d_LightSet::Remove(const quorvane::handle<Graphic3d_CLight>& theLight)
{
  const Standard_Integer anIndex = theLight.IsNull() ? 0 : myLights.FindIndex(theLight);
  if (anIndex == 0)
    return Standard_False;
  // Bubble it to the end so that the lights after it keep their order.
  for (Standard_Integer aLightIter = anIndex; aLightIter < myLights.Extent(); ++aLightIter)
    myLights.Swap(aLightIter, aLightIter + 1);
  myLights.RemoveLast();
  ++myRevision;
  return Standard_True;
}

Standard_Size Graphic3d_LightSet::UpdateRevision()
{
  Standard_Boolean isChanged = myCacheRevision != myRevision;
  for (Standard_Integer aLightIter = 1; aLightIter <= myLights.Extent(); ++aLightIter)
  {
    const Standard_Size aLightRevision = myLights.FindKey(aLightIter)->Revision() + 1;
    Standard_Size& aSeen = myLights.ChangeFromIndex(aLightIter);
    if (aSeen != aLightRevision)
    {
      aSeen = aLightRevision;
      isChanged = Standard_True;
    }
  }
  if (!isChanged)
    return myRevision;

  if (myCacheRevision == myRevision)
    ++myRevision;
  myCacheRevision = myRevision;

  myAmbient.SetValues(0.0f, 0.0f, 0.0f);
  myNbEnabled = 0;
  myNbCastShadows = 0;
  for (Standard_Integer& aCount : myLightTypesEnabled)
    aCount = 0;
  for (Iterator aLightIter(*this, IterationFilter_ExcludeDisabled); aLightIter.More(); aLightIter.Next())
  {
    const quorvane::handle<Graphic3d_CLight>& aLight = aLightIter.Value();
    // A light of a kind outside the list (read from a file) is kept but counted as none.
    if (Standard_Integer(aLight->Type()) < 0
     || Standard_Integer(aLight->Type()) >= Standard_Integer(Graphic3d_TypeOfLightSource_NB))
      continue;
    ++myLightTypesEnabled[aLight->Type()];
    ++myNbEnabled;
    if (aLight->ToCastShadows())
      ++myNbCastShadows;
    if (aLight->Type() == Graphic3d_TOLS_AMBIENT)
      myAmbient += aLight->PackedColor().rgb() * aLight->Intensity();
  }

  static const char THE_LIGHT_KEYS[Graphic3d_TypeOfLightSource_NB] = { 'a', 'd', 'p', 's' };
  myKeyEnabledLong.Clear();
  for (Standard_Integer aTypeIter = 0; aTypeIter < Graphic3d_TypeOfLightSource_NB; ++aTypeIter)
  {
    if (myLightTypesEnabled[aTypeIter] > 0)
      myKeyEnabledLong += THE_LIGHT_KEYS[aTypeIter];
  }
  return myRevision;
}
