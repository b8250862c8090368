#ifndef Tavrix_PrsBaseParameters_HeaderFile
#define Tavrix_PrsBaseParameters_HeaderFile

#include <Font_FontAspect.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Tavrix_Parameters.h>
#include <Tavrix_TextManagerBase.h>
#include <gp_Ax2.hxx>

//! The settings of one PMI object, shared by handle between its base part,
//! its label, its line geometry and its terminators, which all read and
//! write this one record: the working plane (its location is the text
//! position), text direction, alignments and placements, flyout and text
//! offset, padding, zoom behaviour, fallback arrow sizes, the shape-mode
//! glyph builder's font, and the shared settings with their drawer.
//! Fields are public; the operations add the logic that keeps them consistent.
class Tavrix_PrsBaseParameters : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_PrsBaseParameters, Standard_Transient)
public:
  explicit Tavrix_PrsBaseParameters(bool theIsTwoAttachment);

  virtual bool IsZoomable() const { return myIsZoomable; }
  virtual void SetZoomable(bool theIsZoomable) { myIsZoomable = theIsZoomable; }
  //! The layout is made around the transform persistence's anchor: the
  //! object keeps its size on screen or faces the screen.
  virtual bool IsTransformPersistent() const { return !myIsZoomable || myIsParallelToScreen; }
  //! Text direction at theDegrees from the plane's X axis about its normal
  //! (0 within 1e-7: not aligned, +X). Standard_ProgramError outside [-180, 180].
  virtual void SetTextAngle(double theDegrees);
  //! A position given by the user: clears the fixed flyout and text offset.
  //! The point itself is stored by the label.
  virtual void SetTextPosition(const gp_Pnt& thePosition, bool theToProject);
  virtual const gp_Pnt& TextPosition() const { return myPlane.Location(); }
  virtual bool IsReserved() const { return false; }
  virtual void SetPadding(float thePadding) { myPadding = thePadding; }
  //! Height of the glyph builder's font; nothing within 1e-7 of the current one.
  virtual void SetFontHeight(double theHeight);

  const gp_Ax2& Plane() const { return myPlane; }
  //! Keeps the text alignment direction at its place in the plane's own
  //! axes; the caller stores the plane itself through the label.
  void SetPlane(const gp_Ax2& thePlane);
  //! A text direction, which must lie in the plane (Standard_ProgramError
  //! otherwise; flag and direction are stored first).
  void SetTextAligned(const gp_Dir& theDirection);
  void SetLabelFitted(bool theIsFitted) { myIsLabelFitted = theIsFitted; }
  void SetToDrawTextUnderline(bool theToDraw) { myToDrawTextUnderline = theToDraw; }
  //! Font of the glyph builder; nothing for the current name.
  void SetFont(const TCollection_AsciiString& theName);
  //! The object's own arrow aspect, else the drawer's (null without either).
  quorvane::handle<Prs3d_ArrowAspect> ArrowAspect() const;
  //! The object's own point aspect, else the drawer's (null without either).
  quorvane::handle<Prs3d_PointAspect> PointAspect() const;
  //! Length of the terminators: the arrow aspect, or the fallback length without one; read at each use.
  double ArrowLength() const;
  //! Half opening angle of the arrowheads, in radians, from the same place.
  double ArrowAngle() const;
  //! Takes the shared settings and their drawer; null changes nothing.
  void SetParameters(const quorvane::handle<Tavrix_Parameters>& theParameters);

private:
  //! Gives the glyph builder, when there is one, the current font.
  void initTextBuilder();

public:
  quorvane::handle<Prs3d_Drawer> myDrawer;
  quorvane::handle<Graphic3d_TransformPers> myTransformPers;
  quorvane::handle<Tavrix_TextManagerBase> myTextBuilder;
  quorvane::handle<Tavrix_Parameters> myParameters;
  //! Aspects of this object alone, so that sizing its terminators leaves
  //! those of other objects on the same shared drawer as they are.
  quorvane::handle<Prs3d_ArrowAspect> myArrowAspect;
  quorvane::handle<Prs3d_PointAspect> myPointAspect;
  gp_Ax2 myPlane;
  float myPadding = 5.0f;
  bool myIsTwoAttachment;
  bool myIsParallelToScreen = false;
  bool myIsTextAligned = false;
  gp_Dir myTextAlignment;
  bool myIsChanged = true;
  bool myIsTextPositionSet = false;
  int myVerticalTextPlacement = 1;
  int myHorizontalTextPlacement = 1;
  int myVerticalTextAlignment = 1;
  int myHorizontalTextAlignment = 0;
  bool myIsLabelFitted = true;
  bool myIsExtensionAligned = false;
  gp_XYZ myExtensionAlignment;
  int myArrowOrientation = 2;
  double myExtensionOvershoot = 0.0;
  double myTextOffset = 0.0;
  double myFlyout = 0.0;
  double myDefaultExtensionLength = 15.0;
  bool myIsFlyoutFixed = false;
  bool myIsTextOffsetFixed = false;
  double myMinimalFlyout = 1e-7;
  bool myToDrawTextUnderline = true;
  unsigned int myComputedResolution = 72;
  bool myIsZoomable = false;
  double myArrowLength = 1.0;
  double myArrowAngle = 0.17453292519943295; //!< 10 degrees
  Font_FontAspect myFontAspect = Font_FontAspect_Regular;
  double myFontHeight = 0.0;
  TCollection_AsciiString myFontName;
  bool myHasParent = false;
};

#endif
