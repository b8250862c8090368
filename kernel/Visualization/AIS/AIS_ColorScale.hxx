#ifndef AIS_ColorScale_HeaderFile
#define AIS_ColorScale_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <NCollection_Sequence.hxx>
#include <Quantity_Color.hxx>
#include <Graphic3d_Vec3.hxx>
#include <TColStd_SequenceOfExtendedString.hxx>
#include <TCollection_ExtendedString.hxx>

//! A colour scale: a value range split into intervals, each with a colour
//! interpolated in hue, lightness and saturation between the colours of
//! the minimum and of the maximum. Drawn as a bar of intervals with labels
//! at the lower left of the view (2D transform persistence); not pickable.
class AIS_ColorScale : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(AIS_ColorScale, AIS_InteractiveObject)
public:
  //! Colour of theValue in a scale from theMin to theMax of
  //! theColorsCount intervals, hue-lightness-saturation from theColorHlsMin
  //! to theColorHlsMax (hue in degrees). False, theColor untouched, when
  //! the value lies outside the range or the range is reversed.
  static Standard_Boolean FindColor(const Standard_Real theValue,
                                    const Standard_Real theMin,
                                    const Standard_Real theMax,
                                    const Standard_Integer theColorsCount,
                                    const Graphic3d_Vec3d& theColorHlsMin,
                                    const Graphic3d_Vec3d& theColorHlsMax,
                                    Quantity_Color& theColor);

  //! As above with the default hue range, blue (230) to red (0).
  static Standard_Boolean FindColor(const Standard_Real theValue,
                                    const Standard_Real theMin,
                                    const Standard_Real theMax,
                                    const Standard_Integer theColorsCount,
                                    Quantity_Color& theColor)
  {
    return FindColor(theValue, theMin, theMax, theColorsCount, Graphic3d_Vec3d(230.0, 1.0, 1.0),
                     Graphic3d_Vec3d(0.0, 1.0, 1.0), theColor);
  }

  //! Colour at theValue between theMin and theMax, interpolated linearly.
  static Quantity_Color colorFromValue(const Standard_Real theValue,
                                       const Standard_Real theMin,
                                       const Standard_Real theMax,
                                       const Graphic3d_Vec3d& theColorHlsMin,
                                       const Graphic3d_Vec3d& theColorHlsMax);

  //! Hue brought into [0, 360).
  static Standard_Real hueToValidRange(const Standard_Real theHue);

  AIS_ColorScale();

  Standard_Boolean AcceptDisplayMode(const Standard_Integer theMode) const override { return theMode == 0; }

  //! Colour of theValue in this scale (custom colours when set).
  Standard_Boolean FindColor(const Standard_Real theValue, Quantity_Color& theColor) const;

  Standard_Real GetMin() const { return myMin; }
  void SetMin(const Standard_Real theMin) { SetRange(theMin, GetMax()); }
  Standard_Real GetMax() const { return myMax; }
  void SetMax(const Standard_Real theMax) { SetRange(GetMin(), theMax); }
  void GetRange(Standard_Real& theMin, Standard_Real& theMax) const
  {
    theMin = myMin;
    theMax = myMax;
  }
  //! Sets the range, ordered.
  void SetRange(const Standard_Real theMin, const Standard_Real theMax);

  //! Hue range in degrees.
  Standard_Real HueMin() const { return myColorHlsMin[0]; }
  Standard_Real HueMax() const { return myColorHlsMax[0]; }
  void SetHueRange(const Standard_Real theMinAngle, const Standard_Real theMaxAngle)
  {
    myColorHlsMin[0] = theMinAngle;
    myColorHlsMax[0] = theMaxAngle;
  }
  const Graphic3d_Vec3d& ColorHlsMin() const { return myColorHlsMin; }
  const Graphic3d_Vec3d& ColorHlsMax() const { return myColorHlsMax; }
  void SetColorRange(const Quantity_Color& theMinColor, const Quantity_Color& theMaxColor);

  Standard_Integer GetNumberOfIntervals() const { return myNbIntervals; }
  //! Number of intervals, at least 1.
  void SetNumberOfIntervals(const Standard_Integer theNum) { myNbIntervals = Max(theNum, 1); }

  //! Colours per interval given by the caller (used when complete).
  void SetColors(const NCollection_Sequence<Quantity_Color>& theSeq) { myColors = theSeq; }
  const NCollection_Sequence<Quantity_Color>& GetColors() const { return myColors; }
  //! Labels per boundary given by the caller (used when complete).
  void SetLabels(const TColStd_SequenceOfExtendedString& theSeq) { myLabels = theSeq; }
  const TColStd_SequenceOfExtendedString& Labels() const { return myLabels; }

  //! The label of boundary theIndex (0 the minimum): the custom label, or
  //! the value formatted with GetFormat().
  TCollection_ExtendedString GetLabel(const Standard_Integer theIndex) const;
  //! The colour of interval theIndex (1-based).
  Quantity_Color GetIntervalColor(const Standard_Integer theIndex) const;

  const TCollection_ExtendedString& GetTitle() const { return myTitle; }
  void SetTitle(const TCollection_ExtendedString& theTitle) { myTitle = theTitle; }
  const TCollection_AsciiString& GetFormat() const { return myFormat; }
  void SetFormat(const TCollection_AsciiString& theFormat) { myFormat = theFormat; }

  Standard_Boolean IsReversed() const { return myIsReversed; }
  void SetReversed(const Standard_Boolean theReverse) { myIsReversed = theReverse; }
  Standard_Boolean IsSmoothTransition() const { return myIsSmooth; }
  void SetSmoothTransition(const Standard_Boolean theIsSmooth) { myIsSmooth = theIsSmooth; }
  Standard_Boolean IsLabelAtBorder() const { return myIsLabelAtBorder; }
  void SetLabelAtBorder(const Standard_Boolean theOn) { myIsLabelAtBorder = theOn; }
  Standard_Boolean IsLogarithmic() const { return myIsLogarithmic; }
  void SetLogarithmic(const Standard_Boolean theIsLogarithmic) { myIsLogarithmic = theIsLogarithmic; }

  //! @name Geometry in pixels from the lower left corner of the view

  void GetSize(Standard_Integer& theBreadth, Standard_Integer& theHeight) const
  {
    theBreadth = myBreadth;
    theHeight = myHeight;
  }
  void SetSize(const Standard_Integer theBreadth, const Standard_Integer theHeight)
  {
    myBreadth = theBreadth;
    myHeight = theHeight;
  }
  Standard_Integer GetBreadth() const { return myBreadth; }
  void SetBreadth(const Standard_Integer theBreadth) { myBreadth = theBreadth; }
  Standard_Integer GetHeight() const { return myHeight; }
  void SetHeight(const Standard_Integer theHeight) { myHeight = theHeight; }
  void GetPosition(Standard_Real& theX, Standard_Real& theY) const
  {
    theX = myXPos;
    theY = myYPos;
  }
  void SetPosition(const Standard_Integer theX, const Standard_Integer theY)
  {
    myXPos = theX;
    myYPos = theY;
  }
  Standard_Integer GetXPosition() const { return myXPos; }
  Standard_Integer GetYPosition() const { return myYPos; }
  Standard_Integer GetTextHeight() const { return myTextHeight; }
  void SetTextHeight(const Standard_Integer theHeight) { myTextHeight = theHeight; }
  //! Gap between the bar, the labels and the border.
  Standard_Integer GetSpacing() const { return mySpacing; }
  void SetSpacing(const Standard_Integer theSpace) { mySpacing = theSpace; }
  //! Width of the colour bar: a fifth of the breadth, at least one text height.
  Standard_Integer ColorBarWidth() const;

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}

  //! Value of boundary theIndex (0..intervals), linear or logarithmic.
  Standard_Real boundaryValue(const Standard_Integer theIndex) const;

protected:
  Standard_Real myMin;
  Standard_Real myMax;
  Graphic3d_Vec3d myColorHlsMin;
  Graphic3d_Vec3d myColorHlsMax;
  TCollection_ExtendedString myTitle;
  TCollection_AsciiString myFormat;
  Standard_Integer myNbIntervals;
  NCollection_Sequence<Quantity_Color> myColors;
  TColStd_SequenceOfExtendedString myLabels;
  Standard_Boolean myIsLabelAtBorder;
  Standard_Boolean myIsReversed;
  Standard_Boolean myIsLogarithmic;
  Standard_Boolean myIsSmooth;
  Standard_Integer myXPos;
  Standard_Integer myYPos;
  Standard_Integer myBreadth;
  Standard_Integer myHeight;
  Standard_Integer mySpacing;
  Standard_Integer myTextHeight;
};

#endif
