#ifndef Graphic3d_Aspects_HeaderFile
#define Graphic3d_Aspects_HeaderFile

#include <Aspect_InteriorStyle.hxx>
#include <Aspect_PolygonOffsetMode.hxx>
#include <Aspect_TypeOfDisplayText.hxx>
#include <Aspect_TypeOfLine.hxx>
#include <Aspect_TypeOfMarker.hxx>
#include <Aspect_TypeOfStyleText.hxx>
#include <Font_FontAspect.hxx>
#include <Graphic3d_AlphaMode.hxx>
#include <Graphic3d_HatchStyle.hxx>
#include <Graphic3d_MarkerImage.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Graphic3d_PolygonOffset.hxx>
#include <Graphic3d_TextureMap.hxx>
#include <Graphic3d_TextureSet.hxx>
#include <Graphic3d_TypeOfBackfacingModel.hxx>
#include <Graphic3d_TypeOfShadingModel.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <Standard_OutOfRange.hxx>
#include <TCollection_HAsciiString.hxx>

#include <cstdint>

//! Every drawing attribute of primitives in one object: the driver reads the
//! fields that apply to the kind of primitive it draws (fill, line, marker
//! or text). The line attributes double as the attributes of the edges of
//! filled areas, and the interior colour as the colour of lines, markers
//! and texts; the edge colour doubles as the subtitle colour of texts.
class Graphic3d_Aspects : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_Aspects, Standard_Transient)
public:
  Graphic3d_Aspects();

  // Interior ---------------------------------------------------------------

  Aspect_InteriorStyle InteriorStyle() const { return myInteriorStyle; }
  void SetInteriorStyle(Aspect_InteriorStyle theStyle) { myInteriorStyle = theStyle; }

  //! Lighting model; Graphic3d_TOSM_DEFAULT leaves it to the view.
  Graphic3d_TypeOfShadingModel ShadingModel() const { return myShadingModel; }
  void SetShadingModel(Graphic3d_TypeOfShadingModel theShadingModel) { myShadingModel = theShadingModel; }

  Graphic3d_AlphaMode AlphaMode() const { return myAlphaMode; }
  Standard_ShortReal AlphaCutoff() const { return myAlphaCutoff; }
  //! Alpha handling; the cut-off applies to the mask modes.
  void SetAlphaMode(Graphic3d_AlphaMode theMode, Standard_ShortReal theAlphaCutoff = 0.5f)
  {
    myAlphaMode = theMode;
    myAlphaCutoff = theAlphaCutoff;
  }

  //! Colour of the interior (and of lines, markers and texts).
  const Quantity_ColorRGBA& ColorRGBA() const { return myInteriorColor; }
  const Quantity_Color& Color() const { return myInteriorColor.GetRGB(); }
  void SetColor(const Quantity_Color& theColor) { myInteriorColor.SetRGB(theColor); }

  const Quantity_Color& InteriorColor() const { return myInteriorColor.GetRGB(); }
  const Quantity_ColorRGBA& InteriorColorRGBA() const { return myInteriorColor; }
  void SetInteriorColor(const Quantity_Color& theColor) { myInteriorColor.SetRGB(theColor); }
  void SetInteriorColor(const Quantity_ColorRGBA& theColor) { myInteriorColor = theColor; }

  //! Interior colour of back faces, used when front and back are distinguished.
  const Quantity_Color& BackInteriorColor() const { return myBackInteriorColor.GetRGB(); }
  const Quantity_ColorRGBA& BackInteriorColorRGBA() const { return myBackInteriorColor; }
  void SetBackInteriorColor(const Quantity_Color& theColor) { myBackInteriorColor.SetRGB(theColor); }
  void SetBackInteriorColor(const Quantity_ColorRGBA& theColor) { myBackInteriorColor = theColor; }

  const Graphic3d_MaterialAspect& FrontMaterial() const { return myFrontMaterial; }
  Graphic3d_MaterialAspect& ChangeFrontMaterial() { return myFrontMaterial; }
  void SetFrontMaterial(const Graphic3d_MaterialAspect& theMaterial) { myFrontMaterial = theMaterial; }

  const Graphic3d_MaterialAspect& BackMaterial() const { return myBackMaterial; }
  Graphic3d_MaterialAspect& ChangeBackMaterial() { return myBackMaterial; }
  void SetBackMaterial(const Graphic3d_MaterialAspect& theMaterial) { myBackMaterial = theMaterial; }

  Graphic3d_TypeOfBackfacingModel FaceCulling() const { return myFaceCulling; }
  void SetFaceCulling(Graphic3d_TypeOfBackfacingModel theCulling) { myFaceCulling = theCulling; }

  //! True when back faces are culled.
  Standard_Boolean ToSuppressBackFaces() const { return myFaceCulling == Graphic3d_TypeOfBackfacingModel_BackCulled; }
  void SetSuppressBackFaces(Standard_Boolean theToSuppress)
  {
    myFaceCulling = theToSuppress ? Graphic3d_TypeOfBackfacingModel_BackCulled : Graphic3d_TypeOfBackfacingModel_Auto;
  }
  Standard_Boolean BackFace() const { return !ToSuppressBackFaces(); }
  void AllowBackFace() { SetSuppressBackFaces(Standard_False); }
  void SuppressBackFace() { SetSuppressBackFaces(Standard_True); }

  //! Whether back faces take the back material and colour.
  Standard_Boolean Distinguish() const { return myToDistinguishMaterials; }
  void SetDistinguish(Standard_Boolean toDistinguish) { myToDistinguishMaterials = toDistinguish; }
  void SetDistinguishOn() { myToDistinguishMaterials = Standard_True; }
  void SetDistinguishOff() { myToDistinguishMaterials = Standard_False; }

  const quorvane::handle<Graphic3d_HatchStyle>& HatchStyle() const { return myHatchStyle; }
  void SetHatchStyle(const quorvane::handle<Graphic3d_HatchStyle>& theStyle) { myHatchStyle = theStyle; }

  // Textures ---------------------------------------------------------------

  //! Whether textures are applied.
  Standard_Boolean ToMapTexture() const { return myToMapTexture; }
  Standard_Boolean TextureMapState() const { return myToMapTexture; }
  void SetTextureMapOn(Standard_Boolean theToMap) { myToMapTexture = theToMap; }
  void SetTextureMapOn() { myToMapTexture = Standard_True; }
  void SetTextureMapOff() { myToMapTexture = Standard_False; }

  const quorvane::handle<Graphic3d_TextureSet>& TextureSet() const { return myTextureSet; }
  void SetTextureSet(const quorvane::handle<Graphic3d_TextureSet>& theTextures) { myTextureSet = theTextures; }

  //! The first texture of the set, null without textures.
  quorvane::handle<Graphic3d_TextureMap> TextureMap() const
  {
    return !myTextureSet.IsNull() && !myTextureSet->IsEmpty() ? myTextureSet->First() : quorvane::handle<Graphic3d_TextureMap>();
  }
  //! Replaces the textures by a set of this one texture (none for null).
  void SetTextureMap(const quorvane::handle<Graphic3d_TextureMap>& theTexture);

  // Depth offset -----------------------------------------------------------

  const Graphic3d_PolygonOffset& PolygonOffset() const { return myPolygonOffset; }
  void SetPolygonOffset(const Graphic3d_PolygonOffset& theOffset) { myPolygonOffset = theOffset; }

  void PolygonOffsets(Standard_Integer& theMode, Standard_ShortReal& theFactor, Standard_ShortReal& theUnits) const
  {
    theMode = myPolygonOffset.Mode;
    theFactor = myPolygonOffset.Factor;
    theUnits = myPolygonOffset.Units;
  }
  //! Sets the offset; a mode of Aspect_POM_None keeps the current mode.
  void SetPolygonOffsets(Standard_Integer theMode, Standard_ShortReal theFactor = 1.0f, Standard_ShortReal theUnits = 0.0f)
  {
    if ((theMode & Aspect_POM_None) != Aspect_POM_None)
      myPolygonOffset.Mode = Aspect_PolygonOffsetMode(theMode & Aspect_POM_Mask);
    myPolygonOffset.Factor = theFactor;
    myPolygonOffset.Units = theUnits;
  }

  // Lines and edges --------------------------------------------------------

  Aspect_TypeOfLine LineType() const { return myLineType; }
  //! Sets the type and the default pattern of that type.
  void SetLineType(Aspect_TypeOfLine theType)
  {
    myLineType = theType;
    myLinePattern = DefaultLinePatternForType(theType);
  }

  //! 16-bit stipple pattern, one bit per pixel step.
  uint16_t LinePattern() const { return myLinePattern; }
  //! Sets the pattern and the type it stands for (user-defined when it is not a default one).
  void SetLinePattern(uint16_t thePattern)
  {
    myLineType = DefaultLineTypeForPattern(thePattern);
    myLinePattern = thePattern;
  }

  //! Repeat factor of the stipple pattern, 1 .. 256 (0 means the default 1).
  uint16_t LineStippleFactor() const { return myLineFactor; }
  void SetLineStippleFactor(uint16_t theFactor)
  {
    if (theFactor > 256)
      throw Standard_OutOfRange("Graphic3d_Aspects::SetLineStippleFactor(), bad factor value");
    myLineFactor = theFactor;
  }

  Standard_ShortReal LineWidth() const { return myLineWidth; }
  //! Raises Standard_OutOfRange "Bad value for LineWidth" for a non-positive width.
  void SetLineWidth(Standard_ShortReal theWidth)
  {
    if (theWidth <= 0.0f)
      throw Standard_OutOfRange("Bad value for LineWidth");
    myLineWidth = theWidth;
  }

  //! The fixed pattern of a line type (0xFFFF solid, 0 empty).
  static uint16_t DefaultLinePatternForType(Aspect_TypeOfLine theType);
  //! The line type whose fixed pattern this is, user-defined for any other.
  static Aspect_TypeOfLine DefaultLineTypeForPattern(uint16_t thePattern);

  Standard_Boolean ToDrawEdges() const { return myToDrawEdges && myLineType != Aspect_TOL_EMPTY; }
  void SetDrawEdges(Standard_Boolean theToDraw);
  void SetEdgeOn() { SetDrawEdges(Standard_True); }
  void SetEdgeOff() { SetDrawEdges(Standard_False); }

  const Quantity_Color& EdgeColor() const { return myEdgeColor.GetRGB(); }
  const Quantity_ColorRGBA& EdgeColorRGBA() const { return myEdgeColor; }
  void SetEdgeColor(const Quantity_Color& theColor) { myEdgeColor.SetRGB(theColor); }
  void SetEdgeColor(const Quantity_ColorRGBA& theColor) { myEdgeColor = theColor; }

  Aspect_TypeOfLine EdgeLineType() const { return myLineType; }
  void SetEdgeLineType(Aspect_TypeOfLine theType) { SetLineType(theType); }

  Standard_ShortReal EdgeWidth() const { return myLineWidth; }
  //! Raises Standard_OutOfRange "Bad value for EdgeLineWidth" for a non-positive width.
  void SetEdgeWidth(Standard_Real theWidth)
  {
    if (theWidth <= 0.0)
      throw Standard_OutOfRange("Bad value for EdgeLineWidth");
    myLineWidth = Standard_ShortReal(theWidth);
  }

  //! Whether the first edge of every triangle is hidden (the diagonal of quads split in two).
  Standard_Boolean ToSkipFirstEdge() const { return myToSkipFirstEdge; }
  void SetSkipFirstEdge(Standard_Boolean theToSkip) { myToSkipFirstEdge = theToSkip; }

  //! Whether the outline of the object is drawn.
  Standard_Boolean ToDrawSilhouette() const { return myToDrawSilhouette; }
  void SetDrawSilhouette(Standard_Boolean theToDraw) { myToDrawSilhouette = theToDraw; }

  // Markers ----------------------------------------------------------------

  Aspect_TypeOfMarker MarkerType() const { return myMarkerType; }
  void SetMarkerType(Aspect_TypeOfMarker theType) { myMarkerType = theType; }

  Standard_ShortReal MarkerScale() const { return myMarkerScale; }
  //! Raises Standard_OutOfRange "Bad value for MarkerScale" for a non-positive scale.
  void SetMarkerScale(Standard_ShortReal theScale)
  {
    if (theScale <= 0.0f)
      throw Standard_OutOfRange("Bad value for MarkerScale");
    myMarkerScale = theScale;
  }

  const quorvane::handle<Graphic3d_MarkerImage>& MarkerImage() const { return myMarkerImage; }
  void SetMarkerImage(const quorvane::handle<Graphic3d_MarkerImage>& theImage) { myMarkerImage = theImage; }

  //! True when markers are drawn as textured sprites rather than points.
  Standard_Boolean IsMarkerSprite() const
  {
    return myMarkerType != Aspect_TOM_POINT && myMarkerType != Aspect_TOM_EMPTY;
  }

  // Texts ------------------------------------------------------------------

  //! Font name (null for the driver's default font).
  const quorvane::handle<TCollection_HAsciiString>& TextFont() const { return myTextFont; }
  void SetTextFont(const quorvane::handle<TCollection_HAsciiString>& theFont) { myTextFont = theFont; }

  Font_FontAspect TextFontAspect() const { return myTextFontAspect; }
  void SetTextFontAspect(Font_FontAspect theFontAspect) { myTextFontAspect = theFontAspect; }

  Aspect_TypeOfDisplayText TextDisplayType() const { return myTextDisplayType; }
  void SetTextDisplayType(Aspect_TypeOfDisplayText theType) { myTextDisplayType = theType; }

  //! Colour of the text decoration (the edge colour).
  const Quantity_ColorRGBA& ColorSubTitleRGBA() const { return myEdgeColor; }
  const Quantity_Color& ColorSubTitle() const { return myEdgeColor.GetRGB(); }
  void SetColorSubTitle(const Quantity_Color& theColor) { myEdgeColor.SetRGB(theColor); }
  void SetColorSubTitle(const Quantity_ColorRGBA& theColor) { myEdgeColor = theColor; }

  //! Whether texts scale with the view instead of keeping their pixel size.
  Standard_Boolean IsTextZoomable() const { return myIsTextZoomable; }
  void SetTextZoomable(Standard_Boolean theFlag) { myIsTextZoomable = theFlag; }

  Aspect_TypeOfStyleText TextStyle() const { return myTextStyle; }
  void SetTextStyle(Aspect_TypeOfStyleText theStyle) { myTextStyle = theStyle; }

  //! Rotation of texts in degrees.
  Standard_ShortReal TextAngle() const { return myTextAngle; }
  void SetTextAngle(Standard_ShortReal theAngle) { myTextAngle = theAngle; }

  //! True when every field is the same (textures and images compared as objects).
  Standard_Boolean IsEqual(const Graphic3d_Aspects& theOther) const;

protected:
  quorvane::handle<Graphic3d_TextureSet> myTextureSet;
  quorvane::handle<Graphic3d_MarkerImage> myMarkerImage;
  quorvane::handle<Graphic3d_HatchStyle> myHatchStyle;
  quorvane::handle<TCollection_HAsciiString> myTextFont;
  Graphic3d_MaterialAspect myFrontMaterial;
  Graphic3d_MaterialAspect myBackMaterial;

  Quantity_ColorRGBA myInteriorColor;
  Quantity_ColorRGBA myBackInteriorColor;
  Quantity_ColorRGBA myEdgeColor;

  Graphic3d_PolygonOffset myPolygonOffset;
  Aspect_InteriorStyle myInteriorStyle;
  Graphic3d_TypeOfShadingModel myShadingModel;
  Graphic3d_TypeOfBackfacingModel myFaceCulling;
  Graphic3d_AlphaMode myAlphaMode;
  Standard_ShortReal myAlphaCutoff;

  Aspect_TypeOfLine myLineType;
  Standard_ShortReal myLineWidth;
  uint16_t myLineFactor;
  uint16_t myLinePattern;

  Aspect_TypeOfMarker myMarkerType;
  Standard_ShortReal myMarkerScale;

  Aspect_TypeOfStyleText myTextStyle;
  Aspect_TypeOfDisplayText myTextDisplayType;
  Font_FontAspect myTextFontAspect;
  Standard_ShortReal myTextAngle;

  Standard_Boolean myToSkipFirstEdge;
  Standard_Boolean myToDistinguishMaterials;
  Standard_Boolean myToDrawEdges;
  Standard_Boolean myToDrawSilhouette;
  Standard_Boolean myToMapTexture;
  Standard_Boolean myIsTextZoomable;
};

#endif
