#include <Graphic3d_Aspects.hxx>

Graphic3d_Aspects::Graphic3d_Aspects()
: myInteriorColor(Quantity_Color(Quantity_NOC_CYAN1)),
  myBackInteriorColor(Quantity_Color(Quantity_NOC_CYAN1)),
  myEdgeColor(Quantity_Color(Quantity_NOC_WHITE)),
  myInteriorStyle(Aspect_IS_EMPTY),
  myShadingModel(Graphic3d_TOSM_DEFAULT),
  myFaceCulling(Graphic3d_TypeOfBackfacingModel_Auto),
  myAlphaMode(Graphic3d_AlphaMode_BlendAuto),
  myAlphaCutoff(0.5f),
  myLineType(Aspect_TOL_SOLID),
  myLineWidth(1.0f),
  myLineFactor(1),
  myLinePattern(0xFFFF),
  myMarkerType(Aspect_TOM_POINT),
  myMarkerScale(1.0f),
  myTextStyle(Aspect_TOST_NORMAL),
  myTextDisplayType(Aspect_TODT_NORMAL),
  myTextFontAspect(Font_FontAspect_Regular),
  myTextAngle(0.0f),
  myToSkipFirstEdge(Standard_False),
  myToDistinguishMaterials(Standard_False),
  myToDrawEdges(Standard_False),
  myToDrawSilhouette(Standard_False),
  myToMapTexture(Standard_False),
  myIsTextZoomable(Standard_False)
{
}

void Graphic3d_Aspects::SetTextureMap(const quorvane::handle<Graphic3d_TextureMap>& theTexture)
{
  if (theTexture.IsNull())
  {
    myTextureSet.Nullify();
    return;
  }
  myTextureSet = new Graphic3d_TextureSet(theTexture);
}

void Graphic3d_Aspects::SetDrawEdges(Standard_Boolean theToDraw)
{
  // Switching edges on with an empty line type would still draw nothing.
  if (theToDraw && myLineType == Aspect_TOL_EMPTY)
    SetLineType(Aspect_TOL_SOLID);
  myToDrawEdges = theToDraw;
}

uint16_t Graphic3d_Aspects::DefaultLinePatternForType(Aspect_TypeOfLine theType)
{
  switch (theType)
  {
    case Aspect_TOL_DASH:        return 0xFFC0;
    case Aspect_TOL_DOT:         return 0xCCCC;
    case Aspect_TOL_DOTDASH:     return 0xFF18;
    case Aspect_TOL_EMPTY:       return 0x0000;
    case Aspect_TOL_SOLID:       return 0xFFFF;
    case Aspect_TOL_USERDEFINED: return 0xFF24;
  }
  return 0xFFFF;
}

Aspect_TypeOfLine Graphic3d_Aspects::DefaultLineTypeForPattern(uint16_t thePattern)
{
  switch (thePattern)
  {
    case 0x0000: return Aspect_TOL_EMPTY;
    case 0xFFC0: return Aspect_TOL_DASH;
    case 0xCCCC: return Aspect_TOL_DOT;
    case 0xFF18: return Aspect_TOL_DOTDASH;
    case 0xFFFF: return Aspect_TOL_SOLID;
    default: break;
  }
  return Aspect_TOL_USERDEFINED;
}

Standard_Boolean Graphic3d_Aspects::IsEqual(const Graphic3d_Aspects& theOther) const
{
  if (this == &theOther)
    return Standard_True;
  return myTextureSet == theOther.myTextureSet
      && myMarkerImage == theOther.myMarkerImage
      && myHatchStyle == theOther.myHatchStyle
      && ((myTextFont.IsNull() && theOther.myTextFont.IsNull())
       || (!myTextFont.IsNull() && !theOther.myTextFont.IsNull()
        && myTextFont->String().IsEqual(theOther.myTextFont->String())))
      && myFrontMaterial.IsEqual(theOther.myFrontMaterial)
      && myBackMaterial.IsEqual(theOther.myBackMaterial)
      && myInteriorColor == theOther.myInteriorColor
      && myBackInteriorColor == theOther.myBackInteriorColor
      && myEdgeColor == theOther.myEdgeColor
      && myPolygonOffset == theOther.myPolygonOffset
      && myInteriorStyle == theOther.myInteriorStyle
      && myShadingModel == theOther.myShadingModel
      && myFaceCulling == theOther.myFaceCulling
      && myAlphaMode == theOther.myAlphaMode
      && myAlphaCutoff == theOther.myAlphaCutoff
      && myLineType == theOther.myLineType
      && myLineWidth == theOther.myLineWidth
      && myLineFactor == theOther.myLineFactor
      && myLinePattern == theOther.myLinePattern
      && myMarkerType == theOther.myMarkerType
      && myMarkerScale == theOther.myMarkerScale
      && myTextStyle == theOther.myTextStyle
      && myTextDisplayType == theOther.myTextDisplayType
      && myTextFontAspect == theOther.myTextFontAspect
      && myTextAngle == theOther.myTextAngle
      && myToSkipFirstEdge == theOther.myToSkipFirstEdge
      && myToDistinguishMaterials == theOther.myToDistinguishMaterials
      && myToDrawEdges == theOther.myToDrawEdges
      && myToDrawSilhouette == theOther.myToDrawSilhouette
      && myToMapTexture == theOther.myToMapTexture
      && myIsTextZoomable == theOther.myIsTextZoomable;
}
