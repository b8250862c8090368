#include <V3d_Viewer.hxx>

#include <Standard_NegativeValue.hxx>
#include <Standard_ProgramError.hxx>
#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>
#include <V3d_View.hxx>

V3d_Viewer::V3d_Viewer(const quorvane::handle<Graphic3d_GraphicDriver>& theDriver)
: myDriver(theDriver),
  myStructureManager(new Graphic3d_StructureManager(theDriver)),
  myBackground(Quantity_NOC_GRAY30),
  myViewSize(1000.0),
  myViewProj(V3d_XposYnegZpos),
  myDefaultTypeOfView(V3d_ORTHOGRAPHIC),
  myComputedMode(Standard_True),
  myDefaultComputedMode(Standard_False)
{
}

V3d_Viewer::~V3d_Viewer()
{
  for (V3d_ListOfView::Iterator aViewIter(myDefinedViews); aViewIter.More(); aViewIter.Next())
    aViewIter.Value()->detach();
}

quorvane::handle<V3d_View> V3d_Viewer::CreateView()
{
  return new V3d_View(this, myDefaultTypeOfView);
}

Standard_Boolean V3d_Viewer::IfMoreViews() const
{
  return myDefinedViews.Extent() < myDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxNbViews);
}

void V3d_Viewer::addView(const quorvane::handle<V3d_View>& theView)
{
  for (V3d_ListOfView::Iterator aViewIter(myDefinedViews); aViewIter.More(); aViewIter.Next())
  {
    if (aViewIter.Value() == theView)
      return;
  }
  myDefinedViews.Append(theView);
  SetViewOn(theView);
}

void V3d_Viewer::removeView(const V3d_View* theView)
{
  for (V3d_ListOfView::Iterator aViewIter(myActiveViews); aViewIter.More(); aViewIter.Next())
  {
    if (aViewIter.Value() == theView)
    {
      myActiveViews.Remove(aViewIter);
      break;
    }
  }
  for (V3d_ListOfView::Iterator aViewIter(myDefinedViews); aViewIter.More(); aViewIter.Next())
  {
    if (aViewIter.Value() == theView)
    {
      myDefinedViews.Remove(aViewIter);
      break;
    }
  }
}

void V3d_Viewer::SetViewOn()
{
  for (V3d_ListOfView::Iterator aViewIter(myDefinedViews); aViewIter.More(); aViewIter.Next())
    SetViewOn(aViewIter.Value());
}

void V3d_Viewer::SetViewOn(const quorvane::handle<V3d_View>& theView)
{
  for (V3d_ListOfView::Iterator aViewIter(myActiveViews); aViewIter.More(); aViewIter.Next())
  {
    if (aViewIter.Value() == theView)
      return;
  }
  theView->View()->Activate();
  myActiveViews.Append(theView);
}

void V3d_Viewer::SetViewOff()
{
  while (!myActiveViews.IsEmpty())
    SetViewOff(myActiveViews.First());
}

void V3d_Viewer::SetViewOff(const quorvane::handle<V3d_View>& theView)
{
  for (V3d_ListOfView::Iterator aViewIter(myActiveViews); aViewIter.More(); aViewIter.Next())
  {
    if (aViewIter.Value() == theView)
    {
      const quorvane::handle<V3d_View> aGuard = theView;
      myActiveViews.Remove(aViewIter);
      aGuard->View()->Deactivate();
      return;
    }
  }
}

void V3d_Viewer::Redraw() const
{
  for (V3d_ListOfView::Iterator aViewIter(myDefinedViews); aViewIter.More(); aViewIter.Next())
    aViewIter.Value()->Redraw();
}

void V3d_Viewer::RedrawImmediate() const
{
  for (V3d_ListOfView::Iterator aViewIter(myDefinedViews); aViewIter.More(); aViewIter.Next())
    aViewIter.Value()->RedrawImmediate();
}

void V3d_Viewer::Invalidate() const
{
  for (V3d_ListOfView::Iterator aViewIter(myDefinedViews); aViewIter.More(); aViewIter.Next())
    aViewIter.Value()->Invalidate();
}

void V3d_Viewer::SetDefaultViewSize(Standard_Real theSize)
{
  if (theSize <= 0.0)
    throw Standard_NegativeValue("V3d_Viewer::SetDefaultViewSize, bad size");
  myViewSize = theSize;
}

void V3d_Viewer::SetDefaultShadingModel(Graphic3d_TypeOfShadingModel theType)
{
  if (theType == Graphic3d_TOSM_DEFAULT)
    throw Standard_ProgramError("V3d_Viewer::SetDefaultShadingModel() - attempt to set invalid Shading Model!");
  myDefaultRenderingParams.ShadingModel = theType;
}

void V3d_Viewer::SetDefaultLights()
{
  while (!myDefinedLights.IsEmpty())
    DelLight(myDefinedLights.First());

  quorvane::handle<V3d_DirectionalLight> aDirLight = new V3d_DirectionalLight(V3d_Zneg, Quantity_NOC_WHITE, Standard_True);
  aDirLight->SetName("headlight");
  quorvane::handle<V3d_AmbientLight> anAmbLight = new V3d_AmbientLight(Quantity_NOC_WHITE);
  anAmbLight->SetName("amblight");
  AddLight(aDirLight);
  AddLight(anAmbLight);
  SetLightOn(aDirLight);
  SetLightOn(anAmbLight);
}

namespace
{
  Standard_Boolean removeLight(V3d_ListOfLight& theList, const quorvane::handle<V3d_Light>& theLight)
  {
    for (V3d_ListOfLight::Iterator aLightIter(theList); aLightIter.More(); aLightIter.Next())
    {
      if (aLightIter.Value() == theLight)
      {
        theList.Remove(aLightIter);
        return Standard_True;
      }
    }
    return Standard_False;
  }

  Standard_Boolean containsLight(const V3d_ListOfLight& theList, const quorvane::handle<V3d_Light>& theLight)
  {
    for (V3d_ListOfLight::Iterator aLightIter(theList); aLightIter.More(); aLightIter.Next())
    {
      if (aLightIter.Value() == theLight)
        return Standard_True;
    }
    return Standard_False;
  }
}

void V3d_Viewer::AddLight(const quorvane::handle<V3d_Light>& theLight)
{
  if (!theLight.IsNull() && !containsLight(myDefinedLights, theLight))
    myDefinedLights.Append(theLight);
}

void V3d_Viewer::DelLight(const quorvane::handle<V3d_Light>& theLight)
{
  const quorvane::handle<V3d_Light> aGuard = theLight;
  SetLightOff(aGuard);
  removeLight(myDefinedLights, aGuard);
}

void V3d_Viewer::SetLightOn(const quorvane::handle<V3d_Light>& theLight)
{
  if (theLight.IsNull())
    return;
  AddLight(theLight);
  if (!containsLight(myActiveLights, theLight))
    myActiveLights.Append(theLight);
  for (V3d_ListOfView::Iterator aViewIter(myDefinedViews); aViewIter.More(); aViewIter.Next())
    aViewIter.Value()->SetLightOn(theLight);
}

void V3d_Viewer::SetLightOn()
{
  for (V3d_ListOfLight::Iterator aLightIter(myDefinedLights); aLightIter.More(); aLightIter.Next())
    SetLightOn(aLightIter.Value());
}

void V3d_Viewer::SetLightOff(const quorvane::handle<V3d_Light>& theLight)
{
  const quorvane::handle<V3d_Light> aGuard = theLight;
  removeLight(myActiveLights, aGuard);
  for (V3d_ListOfView::Iterator aViewIter(myDefinedViews); aViewIter.More(); aViewIter.Next())
    aViewIter.Value()->SetLightOff(aGuard);
}

void V3d_Viewer::SetLightOff()
{
  while (!myActiveLights.IsEmpty())
    SetLightOff(myActiveLights.First());
}

Standard_Boolean V3d_Viewer::IsGlobalLight(const quorvane::handle<V3d_Light>& theLight) const
{
  return containsLight(myActiveLights, theLight);
}

Standard_Boolean V3d_Viewer::nextLayerId(Graphic3d_ZLayerId& theLayerId)
{
  for (Graphic3d_ZLayerId anId = 1; anId > 0; ++anId)
  {
    if (!myLayerIds.Contains(anId))
    {
      theLayerId = anId;
      return Standard_True;
    }
  }
  return Standard_False;
}

Standard_Boolean V3d_Viewer::AddZLayer(Graphic3d_ZLayerId& theLayerId, const Graphic3d_ZLayerSettings& theSettings)
{
  return InsertLayerBefore(theLayerId, theSettings, Graphic3d_ZLayerId_Top);
}

Standard_Boolean V3d_Viewer::insertLayer(Graphic3d_ZLayerId& theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                         Graphic3d_ZLayerId theNeighbour, Standard_Boolean theIsBefore)
{
  if (!nextLayerId(theNewLayerId))
    return Standard_False;
  myLayerIds.Add(theNewLayerId);
  if (theIsBefore)
    myDriver->InsertLayerBefore(theNewLayerId, theSettings, theNeighbour);
  else
    myDriver->InsertLayerAfter(theNewLayerId, theSettings, theNeighbour);
  return Standard_True;
}

Standard_Boolean V3d_Viewer::InsertLayerBefore(Graphic3d_ZLayerId& theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                               Graphic3d_ZLayerId theLayerAfter)
{
  return insertLayer(theNewLayerId, theSettings, theLayerAfter, Standard_True);
}

Standard_Boolean V3d_Viewer::InsertLayerAfter(Graphic3d_ZLayerId& theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                              Graphic3d_ZLayerId theLayerBefore)
{
  return insertLayer(theNewLayerId, theSettings, theLayerBefore, Standard_False);
}

Standard_Boolean V3d_Viewer::RemoveZLayer(Graphic3d_ZLayerId theLayerId)
{
  if (!myLayerIds.Contains(theLayerId))
    return Standard_False;
  myLayerIds.Remove(theLayerId);
  myDriver->RemoveZLayer(theLayerId);
  return Standard_True;
}

void V3d_Viewer::SetZLayerSettings(Graphic3d_ZLayerId theLayerId, const Graphic3d_ZLayerSettings& theSettings)
{
  myDriver->SetZLayerSettings(theLayerId, theSettings);
}
