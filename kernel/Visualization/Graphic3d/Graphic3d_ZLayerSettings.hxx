#ifndef Graphic3d_ZLayerSettings_HeaderFile
#define Graphic3d_ZLayerSettings_HeaderFile

#include <Graphic3d_LightSet.hxx>
#include <Graphic3d_PolygonOffset.hxx>
#include <Precision.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopLoc_Datum3D.hxx>
#include <gp_XYZ.hxx>

//! How the structures of one Z-layer are drawn. The origin lets a layer far
//! from the world origin be drawn around its own origin in single precision:
//! the driver subtracts it before converting coordinates.
class Graphic3d_ZLayerSettings
{
public:
  //! Depth test and write on, depth kept between layers, no culling, the
  //! default polygon offset, own lights none (the view's), origin at zero.
  Graphic3d_ZLayerSettings()
  : myCullingDistance(Precision::Infinite()),
    myCullingSize(Precision::Infinite()),
    myIsImmediate(Standard_False),
    myToRaytrace(Standard_True),
    myUseEnvironmentTexture(Standard_True),
    myToEnableDepthTest(Standard_True),
    myToEnableDepthWrite(Standard_True),
    myToClearDepth(Standard_True),
    myToRenderInDepthPrepass(Standard_True)
  {
  }

  const TCollection_AsciiString& Name() const { return myName; }
  void SetName(const TCollection_AsciiString& theName) { myName = theName; }

  //! Lights of the layer overriding those of the view; null to use the view's.
  const quorvane::handle<Graphic3d_LightSet>& Lights() const { return myLights; }
  void SetLights(const quorvane::handle<Graphic3d_LightSet>& theLights) { myLights = theLights; }

  const gp_XYZ& Origin() const { return myOrigin; }
  //! The translation by the origin; null for the zero origin.
  const quorvane::handle<TopLoc_Datum3D>& OriginTransformation() const { return myOriginTrsf; }
  void SetOrigin(const gp_XYZ& theOrigin)
  {
    myOrigin = theOrigin;
    myOriginTrsf.Nullify();
    if (!theOrigin.IsEqual(gp_XYZ(0.0, 0.0, 0.0), gp::Resolution()))
    {
      gp_Trsf aTrsf;
      aTrsf.SetTranslation(theOrigin);
      myOriginTrsf = new TopLoc_Datum3D(aTrsf);
    }
  }

  //! Objects farther than this from the camera are not drawn.
  Standard_Boolean HasCullingDistance() const { return !Precision::IsInfinite(myCullingDistance) && myCullingDistance > 0.0; }
  Standard_Real CullingDistance() const { return myCullingDistance; }
  void SetCullingDistance(Standard_Real theDistance) { myCullingDistance = theDistance; }

  //! Objects smaller than this many pixels are not drawn.
  Standard_Boolean HasCullingSize() const { return !Precision::IsInfinite(myCullingSize) && myCullingSize > 0.0; }
  Standard_Real CullingSize() const { return myCullingSize; }
  void SetCullingSize(Standard_Real theSize) { myCullingSize = theSize; }

  //! An immediate layer is redrawn on its own, over the last full frame.
  Standard_Boolean IsImmediate() const { return myIsImmediate; }
  void SetImmediate(Standard_Boolean theValue) { myIsImmediate = theValue; }

  Standard_Boolean IsRaytracable() const { return myToRaytrace; }
  void SetRaytracable(Standard_Boolean theToRaytrace) { myToRaytrace = theToRaytrace; }

  Standard_Boolean UseEnvironmentTexture() const { return myUseEnvironmentTexture; }
  void SetEnvironmentTexture(Standard_Boolean theValue) { myUseEnvironmentTexture = theValue; }

  Standard_Boolean ToEnableDepthTest() const { return myToEnableDepthTest; }
  void SetEnableDepthTest(Standard_Boolean theValue) { myToEnableDepthTest = theValue; }

  Standard_Boolean ToEnableDepthWrite() const { return myToEnableDepthWrite; }
  void SetEnableDepthWrite(Standard_Boolean theValue) { myToEnableDepthWrite = theValue; }

  //! Whether the depth buffer is cleared before the layer is drawn.
  Standard_Boolean ToClearDepth() const { return myToClearDepth; }
  void SetClearDepth(Standard_Boolean theValue) { myToClearDepth = theValue; }

  Standard_Boolean ToRenderInDepthPrepass() const { return myToRenderInDepthPrepass; }
  void SetRenderInDepthPrepass(Standard_Boolean theToRender) { myToRenderInDepthPrepass = theToRender; }

  const Graphic3d_PolygonOffset& PolygonOffset() const { return myPolygonOffset; }
  void SetPolygonOffset(const Graphic3d_PolygonOffset& theParams) { myPolygonOffset = theParams; }
  Graphic3d_PolygonOffset& ChangePolygonOffset() { return myPolygonOffset; }

  //! Pushes the layer's fill primitives back by one depth step.
  void SetDepthOffsetPositive()
  {
    myPolygonOffset.Mode = Aspect_POM_Fill;
    myPolygonOffset.Factor = 1.0f;
    myPolygonOffset.Units = 1.0f;
  }
  //! Pulls the layer's fill primitives forward by one depth step.
  void SetDepthOffsetNegative()
  {
    myPolygonOffset.Mode = Aspect_POM_Fill;
    myPolygonOffset.Factor = 1.0f;
    myPolygonOffset.Units = -1.0f;
  }

private:
  TCollection_AsciiString myName;
  quorvane::handle<Graphic3d_LightSet> myLights;
  quorvane::handle<TopLoc_Datum3D> myOriginTrsf;
  gp_XYZ myOrigin;
  Standard_Real myCullingDistance;
  Standard_Real myCullingSize;
  Graphic3d_PolygonOffset myPolygonOffset;
  Standard_Boolean myIsImmediate;
  Standard_Boolean myToRaytrace;
  Standard_Boolean myUseEnvironmentTexture;
  Standard_Boolean myToEnableDepthTest;
  Standard_Boolean myToEnableDepthWrite;
  Standard_Boolean myToClearDepth;
  Standard_Boolean myToRenderInDepthPrepass;
};

#endif
