#ifndef Graphic3d_AspectFillArea3d_HeaderFile
#define Graphic3d_AspectFillArea3d_HeaderFile

#include <Graphic3d_Aspects.hxx>

//! Aspects of filled areas (triangles and the like) and of their edges.
class Graphic3d_AspectFillArea3d : public Graphic3d_Aspects
{
  QRV_DEFINE_RTTI(Graphic3d_AspectFillArea3d, Graphic3d_Aspects)
public:
  //! Empty interior in cyan, solid white edges of width 1 not drawn.
  Graphic3d_AspectFillArea3d() {}

  //! The given interior (its colour also for back faces), edges (not
  //! switched on) and materials. A non-positive edge width raises
  //! Standard_OutOfRange "Bad value for EdgeLineWidth".
  Graphic3d_AspectFillArea3d(Aspect_InteriorStyle theInterior,
                             const Quantity_Color& theInteriorColor,
                             const Quantity_Color& theEdgeColor,
                             Aspect_TypeOfLine theEdgeLineType,
                             Standard_Real theEdgeWidth,
                             const Graphic3d_MaterialAspect& theFrontMaterial,
                             const Graphic3d_MaterialAspect& theBackMaterial)
  {
    myFrontMaterial = theFrontMaterial;
    myBackMaterial = theBackMaterial;
    myInteriorColor.SetRGB(theInteriorColor);
    myBackInteriorColor.SetRGB(theInteriorColor);
    myEdgeColor.SetRGB(theEdgeColor);
    myInteriorStyle = theInterior;
    SetLineType(theEdgeLineType);
    SetEdgeWidth(theEdgeWidth);
  }
};

#endif
