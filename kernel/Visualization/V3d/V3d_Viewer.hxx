#ifndef V3d_Viewer_HeaderFile
#define V3d_Viewer_HeaderFile

#include <Aspect_GradientBackground.hxx>
#include <Graphic3d_GraphicDriver.hxx>
#include <Graphic3d_RenderingParams.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <TColStd_MapOfInteger.hxx>
#include <V3d_Light.hxx>
#include <V3d_TypeOfOrientation.hxx>
#include <V3d_TypeOfView.hxx>

class V3d_View;
typedef NCollection_List<quorvane::handle<V3d_View>> V3d_ListOfView;

//! The set of views of one scene: the graphic driver, the structure
//! manager shared by the views, the Z-layers, the lights, and the defaults
//! new views start from (background, projection, shading, rendering).
class V3d_Viewer : public Standard_Transient
{
  QRV_DEFINE_RTTI(V3d_Viewer, Standard_Transient)
public:
  explicit V3d_Viewer(const quorvane::handle<Graphic3d_GraphicDriver>& theDriver);
  ~V3d_Viewer() override;

  const quorvane::handle<Graphic3d_GraphicDriver>& Driver() const { return myDriver; }
  const quorvane::handle<Graphic3d_StructureManager>& StructureManager() const { return myStructureManager; }

  // Views ------------------------------------------------------------------

  //! A new view with the viewer's defaults.
  quorvane::handle<V3d_View> CreateView();
  Standard_Boolean IfMoreViews() const;
  const V3d_ListOfView& DefinedViews() const { return myDefinedViews; }
  const V3d_ListOfView& ActiveViews() const { return myActiveViews; }
  //! Makes every view active (shown).
  void SetViewOn();
  void SetViewOn(const quorvane::handle<V3d_View>& theView);
  void SetViewOff();
  void SetViewOff(const quorvane::handle<V3d_View>& theView);

  //! Redraws every view.
  void Redraw() const;
  //! Redraws the immediate layers of every view.
  void RedrawImmediate() const;
  //! Marks every view for a full redraw.
  void Invalidate() const;

  // Defaults of new views -------------------------------------------------------

  const Graphic3d_RenderingParams& DefaultRenderingParams() const { return myDefaultRenderingParams; }
  void SetDefaultRenderingParams(const Graphic3d_RenderingParams& theParams) { myDefaultRenderingParams = theParams; }

  const Aspect_Background& GetBackgroundColor() const { return myBackground; }
  const Quantity_Color& DefaultBackgroundColor() const { return myBackground.Color(); }
  void SetDefaultBackgroundColor(const Quantity_Color& theColor) { myBackground.SetColor(theColor); }

  const Aspect_GradientBackground& GetGradientBackground() const { return myGradientBackground; }
  void SetDefaultBgGradientColors(const Quantity_Color& theColor1, const Quantity_Color& theColor2,
                                  Aspect_GradientFillMethod theFillStyle = Aspect_GFM_HOR)
  {
    myGradientBackground.SetColors(theColor1, theColor2, theFillStyle);
  }

  //! Height in world units the view shows at first.
  Standard_Real DefaultViewSize() const { return myViewSize; }
  //! Raises Standard_NegativeValue for a non-positive size.
  void SetDefaultViewSize(Standard_Real theSize);

  V3d_TypeOfOrientation DefaultViewProj() const { return myViewProj; }
  void SetDefaultViewProj(V3d_TypeOfOrientation theOrientation) { myViewProj = theOrientation; }

  V3d_TypeOfView DefaultTypeOfView() const { return myDefaultTypeOfView; }
  void SetDefaultTypeOfView(V3d_TypeOfView theType) { myDefaultTypeOfView = theType; }

  Graphic3d_TypeOfShadingModel DefaultShadingModel() const { return myDefaultRenderingParams.ShadingModel; }
  //! Raises Standard_ProgramError for Graphic3d_TOSM_DEFAULT.
  void SetDefaultShadingModel(Graphic3d_TypeOfShadingModel theType);

  //! Whether hidden-line presentations are computed for views (kept for the views' use).
  Standard_Boolean ComputedMode() const { return myComputedMode; }
  void SetComputedMode(Standard_Boolean theMode) { myComputedMode = theMode; }
  Standard_Boolean DefaultComputedMode() const { return myDefaultComputedMode; }
  void SetDefaultComputedMode(Standard_Boolean theMode) { myDefaultComputedMode = theMode; }

  // Lights -----------------------------------------------------------------

  //! Replaces the lights by an ambient light and a directional headlight, both on.
  void SetDefaultLights();
  //! Adds a light to the viewer's lights (switched off until SetLightOn).
  void AddLight(const quorvane::handle<V3d_Light>& theLight);
  //! Switches a light off and removes it.
  void DelLight(const quorvane::handle<V3d_Light>& theLight);
  //! Switches a light on in every view (adding it when needed).
  void SetLightOn(const quorvane::handle<V3d_Light>& theLight);
  //! Switches every defined light on.
  void SetLightOn();
  void SetLightOff(const quorvane::handle<V3d_Light>& theLight);
  void SetLightOff();
  const V3d_ListOfLight& DefinedLights() const { return myDefinedLights; }
  const V3d_ListOfLight& ActiveLights() const { return myActiveLights; }
  Standard_Boolean IsGlobalLight(const quorvane::handle<V3d_Light>& theLight) const;

  // Z-layers ---------------------------------------------------------------

  //! The layer ids in drawing order.
  void GetAllZLayers(TColStd_SequenceOfInteger& theLayerSeq) const { myDriver->ZLayers(theLayerSeq); }
  //! A new layer under the top layer; theLayerId receives its id.
  Standard_Boolean AddZLayer(Graphic3d_ZLayerId& theLayerId,
                             const Graphic3d_ZLayerSettings& theSettings = Graphic3d_ZLayerSettings());
  //! A new layer drawn just before theLayerAfter; theNewLayerId receives its id.
  Standard_Boolean InsertLayerBefore(Graphic3d_ZLayerId& theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                     Graphic3d_ZLayerId theLayerAfter);
  //! A new layer drawn just after theLayerBefore; theNewLayerId receives its id.
  Standard_Boolean InsertLayerAfter(Graphic3d_ZLayerId& theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                    Graphic3d_ZLayerId theLayerBefore);
  //! Removes a layer made by AddZLayer or an insertion; false for the predefined layers or an unknown id.
  Standard_Boolean RemoveZLayer(Graphic3d_ZLayerId theLayerId);
  //! Settings of a layer; raises Standard_OutOfRange for an unknown id.
  const Graphic3d_ZLayerSettings& ZLayerSettings(Graphic3d_ZLayerId theLayerId) const { return myDriver->ZLayerSettings(theLayerId); }
  void SetZLayerSettings(Graphic3d_ZLayerId theLayerId, const Graphic3d_ZLayerSettings& theSettings);

private:
  friend class V3d_View;
  void addView(const quorvane::handle<V3d_View>& theView);
  void removeView(const V3d_View* theView);
  Standard_Boolean nextLayerId(Graphic3d_ZLayerId& theLayerId);
  Standard_Boolean insertLayer(Graphic3d_ZLayerId& theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                               Graphic3d_ZLayerId theNeighbour, Standard_Boolean theIsBefore);

private:
  quorvane::handle<Graphic3d_GraphicDriver> myDriver;
  quorvane::handle<Graphic3d_StructureManager> myStructureManager;
  V3d_ListOfView myDefinedViews;
  V3d_ListOfView myActiveViews;
  V3d_ListOfLight myDefinedLights;
  V3d_ListOfLight myActiveLights;
  TColStd_MapOfInteger myLayerIds;
  Graphic3d_RenderingParams myDefaultRenderingParams;
  Aspect_Background myBackground;
  Aspect_GradientBackground myGradientBackground;
  Standard_Real myViewSize;
  V3d_TypeOfOrientation myViewProj;
  V3d_TypeOfView myDefaultTypeOfView;
  Standard_Boolean myComputedMode;
  Standard_Boolean myDefaultComputedMode;
};

#endif
