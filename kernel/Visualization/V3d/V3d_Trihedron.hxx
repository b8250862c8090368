#ifndef V3d_Trihedron_HeaderFile
#define V3d_Trihedron_HeaderFile

#include <Graphic3d_Structure.hxx>
#include <Prs3d_DatumParts.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <TCollection_AsciiString.hxx>

class V3d_View;

//! The axes indicator drawn in a corner of a view: three labelled arrows
//! and a sphere at their origin (or three lines in wireframe), turning with
//! the view and keeping its size in pixels. It is a structure of one view,
//! not an interactive object; it lies in the topmost layer.
class V3d_Trihedron : public Standard_Transient
{
  QRV_DEFINE_RTTI(V3d_Trihedron, Standard_Transient)
public:
  //! Lower left corner, scale 0.1, shaded arrows in red, green and blue labelled "X", "Y", "Z".
  V3d_Trihedron();
  ~V3d_Trihedron() override;

  Standard_Boolean IsWireframe() const { return myIsWireframe; }
  void SetWireframe(Standard_Boolean theAsWireframe);

  //! The placement: trihedron persistence in a corner with an offset in pixels.
  const quorvane::handle<Graphic3d_TransformPers>& TransformPersistence() const { return myTransformPers; }
  void SetPosition(Aspect_TypeOfTriedronPosition thePosition);

  //! Size relative to the view: the arrows are 400 x scale pixels long.
  Standard_Real Scale() const { return myScale; }
  void SetScale(Standard_Real theScale);
  //! Arrow shaft diameter relative to its length.
  Standard_Real ArrowDiameter() const { return myDiameter; }
  void SetArrowDiameter(Standard_Real theDiam);
  //! Facets around the arrows and the sphere.
  Standard_Integer NbFacets() const { return myNbFacettes; }
  void SetNbFacets(Standard_Integer theNbFacets);

  //! Text aspect of the label of an axis (X, Y or Z part).
  const quorvane::handle<Prs3d_TextAspect>& LabelAspect(Prs3d_DatumParts theAxis) const { return myTextAspects[axisIndex(theAxis)]; }
  //! One text aspect for the three labels.
  void SetLabelsAspect(const quorvane::handle<Prs3d_TextAspect>& theAspect);
  const TCollection_AsciiString& Label(Prs3d_DatumParts theAxis) const { return myLabels[axisIndex(theAxis)]; }
  void SetLabels(const TCollection_AsciiString& theX, const TCollection_AsciiString& theY, const TCollection_AsciiString& theZ);
  void SetLabelsColor(const Quantity_Color& theColor);

  //! Shading aspect of the arrow of an axis.
  const quorvane::handle<Prs3d_ShadingAspect>& ArrowAspect(Prs3d_DatumParts theAxis) const { return myArrowShadingAspects[axisIndex(theAxis)]; }
  //! Shading aspect of the sphere at the origin.
  const quorvane::handle<Prs3d_ShadingAspect>& OriginAspect() const { return mySphereShadingAspect; }
  void SetArrowsColor(const Quantity_Color& theXColor, const Quantity_Color& theYColor, const Quantity_Color& theZColor);

  //! Shows the trihedron in one view (its structure is limited to it).
  void Display(const V3d_View& theView);
  void Erase();
  Standard_Boolean IsDisplayed() const { return !myStructure.IsNull() && myStructure->IsDisplayed(); }
  //! The structure drawn (null before the first Display).
  const quorvane::handle<Graphic3d_Structure>& Structure() const { return myStructure; }

  //! Marks the drawing for computing again at the next Display.
  void Invalidate() { myToCompute = Standard_True; }

private:
  static Standard_Integer axisIndex(Prs3d_DatumParts theAxis)
  {
    return theAxis == Prs3d_DatumParts_YAxis ? 1 : (theAxis == Prs3d_DatumParts_ZAxis ? 2 : 0);
  }
  void compute();

private:
  quorvane::handle<Graphic3d_Structure> myStructure;
  quorvane::handle<Graphic3d_TransformPers> myTransformPers;
  quorvane::handle<Prs3d_ShadingAspect> mySphereShadingAspect;
  quorvane::handle<Prs3d_ShadingAspect> myArrowShadingAspects[3];
  quorvane::handle<Prs3d_TextAspect> myTextAspects[3];
  TCollection_AsciiString myLabels[3];
  Standard_Real myScale;
  Standard_Real myDiameter;
  Standard_Integer myNbFacettes;
  Standard_Boolean myIsWireframe;
  Standard_Boolean myToCompute;
};

#endif
