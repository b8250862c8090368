#ifndef Prs3d_DatumAspect_HeaderFile
#define Prs3d_DatumAspect_HeaderFile

#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_DatumParts.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>

//! Aspect of a datum (trihedron): line and shading aspects per part, one
//! text aspect per axis label, the arrow and point aspects, and the sizes.
class Prs3d_DatumAspect : public Prs3d_BasicAspect
{
  QRV_DEFINE_RTTI(Prs3d_DatumAspect, Prs3d_BasicAspect)
public:
  //! Axes of length 100 in red, green and blue, labels and arrows drawn.
  Prs3d_DatumAspect();

  //! Shading aspect of a part (null for parts without one).
  const quorvane::handle<Prs3d_ShadingAspect>& ShadingAspect(Prs3d_DatumParts thePart) const { return myShadedAspects[thePart]; }
  //! Line aspect of a part (null for parts without one).
  const quorvane::handle<Prs3d_LineAspect>& LineAspect(Prs3d_DatumParts thePart) const { return myLineAspects[thePart]; }

  //! Text aspect of the label of an axis.
  const quorvane::handle<Prs3d_TextAspect>& TextAspect(Prs3d_DatumParts thePart) const
  {
    const quorvane::handle<Prs3d_TextAspect>& anAspect = myTextAspects[thePart];
    return anAspect.IsNull() ? myTextAspects[Prs3d_DatumParts_XAxis] : anAspect;
  }
  //! One text aspect for the three labels.
  void SetTextAspect(const quorvane::handle<Prs3d_TextAspect>& theAspect)
  {
    myTextAspects[Prs3d_DatumParts_XAxis] = theAspect;
    myTextAspects[Prs3d_DatumParts_YAxis] = theAspect;
    myTextAspects[Prs3d_DatumParts_ZAxis] = theAspect;
  }
  void SetTextAspect(Prs3d_DatumParts thePart, const quorvane::handle<Prs3d_TextAspect>& theAspect)
  {
    myTextAspects[thePart] = theAspect;
  }

  const quorvane::handle<Prs3d_PointAspect>& PointAspect() const { return myPointAspect; }
  void SetPointAspect(const quorvane::handle<Prs3d_PointAspect>& theAspect) { myPointAspect = theAspect; }

  const quorvane::handle<Prs3d_ArrowAspect>& ArrowAspect() const { return myArrowAspect; }
  void SetArrowAspect(const quorvane::handle<Prs3d_ArrowAspect>& theAspect) { myArrowAspect = theAspect; }

  //! Colours an axis: its line, its arrow shading and its shading.
  void SetAxisColor(Prs3d_DatumParts theAxis, const Quantity_Color& theColor);

  Standard_Real Attribute(Prs3d_DatumAttribute theType) const { return myAttributes[theType]; }
  void SetAttribute(Prs3d_DatumAttribute theType, Standard_Real theValue) { myAttributes[theType] = theValue; }

  //! Length of an axis (0 for other parts).
  Standard_Real AxisLength(Prs3d_DatumParts thePart) const;
  void SetAxisLength(Standard_Real theL1, Standard_Real theL2, Standard_Real theL3)
  {
    myAttributes[Prs3d_DatumAttribute_XAxisLength] = theL1;
    myAttributes[Prs3d_DatumAttribute_YAxisLength] = theL2;
    myAttributes[Prs3d_DatumAttribute_ZAxisLength] = theL3;
  }

  Prs3d_DatumAxes DatumAxes() const { return myAxes; }
  void SetDrawDatumAxes(Prs3d_DatumAxes theAxes) { myAxes = theAxes; }
  //! Whether a part is drawn given the axes drawn.
  Standard_Boolean DrawDatumPart(Prs3d_DatumParts thePart) const;

  Standard_Boolean ToDrawLabels() const { return myToDrawLabels; }
  void SetDrawLabels(Standard_Boolean theToDraw) { myToDrawLabels = theToDraw; }
  Standard_Boolean ToDrawArrows() const { return myToDrawArrows; }
  void SetDrawArrows(Standard_Boolean theToDraw) { myToDrawArrows = theToDraw; }

  //! The arrow part of an axis, Prs3d_DatumParts_None for other parts.
  static Prs3d_DatumParts ArrowPartForAxis(Prs3d_DatumParts thePart);

  //! Copies every aspect and setting of another datum aspect into copies owned by this one.
  void CopyAspectsFrom(const quorvane::handle<Prs3d_DatumAspect>& theOther);

private:
  quorvane::handle<Prs3d_ShadingAspect> myShadedAspects[Prs3d_DatumParts_NB];
  quorvane::handle<Prs3d_LineAspect> myLineAspects[Prs3d_DatumParts_NB];
  quorvane::handle<Prs3d_TextAspect> myTextAspects[Prs3d_DatumParts_NB];
  quorvane::handle<Prs3d_PointAspect> myPointAspect;
  quorvane::handle<Prs3d_ArrowAspect> myArrowAspect;
  Standard_Real myAttributes[Prs3d_DatumAttribute_NB];
  Prs3d_DatumAxes myAxes;
  Standard_Boolean myToDrawLabels;
  Standard_Boolean myToDrawArrows;
};

#endif
