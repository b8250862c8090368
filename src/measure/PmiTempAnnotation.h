#ifndef PmiTempAnnotation_HeaderFile
#define PmiTempAnnotation_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_HorizontalTextAlignment.hxx>
#include <Graphic3d_VerticalTextAlignment.hxx>
#include <NCollection_Sequence.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <TCollection_AsciiString.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

class AIS_InteractiveContext;
class PmiController;

//! A temporary annotation of a section drawing: a note (a text with a
//! leader from an anchor point to the text) or a distance (a dimension line
//! between two points with its value and an optional modifier, such as a
//! plate thickness, after it). Drawn as lines and a text in the plane it was
//! made in; it cannot be picked. The PMI controller makes these and keeps
//! them in its temporary sets until they are cleared.
class PmiTempAnnotation : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(PmiTempAnnotation, AIS_InteractiveObject)
public:
  //! A note in the controller's PMI look (its drawer linked under the PMI drawer); not yet registered.
  static quorvane::handle<PmiTempAnnotation> MakeNote(const PmiController& theController,
                                                      const TCollection_AsciiString& theText, const gp_Ax2& thePlane,
                                                      const gp_Pnt& theAnchor, const gp_Pnt& theTextPoint);
  //! A distance in the controller's PMI look; not yet registered.
  static quorvane::handle<PmiTempAnnotation> MakeDistance(const PmiController& theController, const gp_Ax2& thePlane,
                                                          const gp_Pnt& thePoint1, const gp_Pnt& thePoint2);
  //! Removes the controller's temporary presentations and objects from
  //! theCtx (when given, without redraw) and forgets them; true when there were any.
  static bool ClearTemporary(PmiController& theController, const quorvane::handle<AIS_InteractiveContext>& theCtx);

  enum Kind
  {
    Kind_Note,
    Kind_Distance
  };

  //! A note: theText ("\n" breaks lines) at theTextPoint, its leader from theAnchor.
  PmiTempAnnotation(const TCollection_AsciiString& theText, const gp_Ax2& thePlane, const gp_Pnt& theAnchor,
                    const gp_Pnt& theTextPoint);

  //! A distance between two points; its text sits halfway until a text position is set.
  PmiTempAnnotation(const gp_Ax2& thePlane, const gp_Pnt& thePoint1, const gp_Pnt& thePoint2);

  Kind AnnotationKind() const { return myKind; }
  const gp_Ax2& Plane() const { return myPlane; }

  //! The note's anchor, or the distance's first point.
  const gp_Pnt& Anchor() const { return myPoint1; }
  //! The distance's second point; the note's anchor again.
  const gp_Pnt& Point2() const { return myPoint2; }

  const gp_Pnt& TextPosition() const { return myTextPoint; }
  void SetTextPosition(const gp_Pnt& thePoint) { myTextPoint = thePoint; }

  //! The distance's value (the points' distance until set) and modifier.
  double Value() const { return myValue; }
  void SetValue(double theValue) { myValue = theValue; }
  const TCollection_AsciiString& Modifier() const { return myModifier; }
  void SetModifier(const TCollection_AsciiString& theModifier) { myModifier = theModifier; }

  //! The text shown: the note's text, or the distance's value (as
  //! theValueText formats it) then a blank and the modifier when there is one.
  TCollection_AsciiString Text() const;

  //! Formats distances' values; plain "%g" until set.
  void SetValueText(const TCollection_AsciiString& theValueText) { myValueText = theValueText; }

  //! The leader's last part runs along theDir into the text (aligned line).
  void SetAlignedLine(const gp_Dir& theDir)
  {
    myAlignedLine = theDir;
    myHasAlignedLine = true;
  }
  bool HasAlignedLine() const { return myHasAlignedLine; }
  //! An extension line from the anchor along theDir.
  void SetExtensionLine(const gp_Dir& theDir)
  {
    myExtensionLine = theDir;
    myHasExtensionLine = true;
  }
  bool HasExtensionLine() const { return myHasExtensionLine; }

  Graphic3d_HorizontalTextAlignment HorizontalAlignment() const { return myHAlign; }
  Graphic3d_VerticalTextAlignment VerticalAlignment() const { return myVAlign; }
  void SetTextAlignment(Graphic3d_HorizontalTextAlignment theH, Graphic3d_VerticalTextAlignment theV)
  {
    myHAlign = theH;
    myVAlign = theV;
  }

  //! The parts the annotation refers to, in the order added.
  void AddForSelection(const quorvane::handle<SelectMgr_EntityOwner>& theOwner) { myParts.Append(theOwner); }
  const NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>& Parts() const { return myParts; }

  //! The lines of the drawing: leader or dimension line, extension lines; pairs of points.
  NCollection_Sequence<gp_Pnt> Lines() const;

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}

private:
  Kind myKind;
  gp_Ax2 myPlane;
  gp_Pnt myPoint1;
  gp_Pnt myPoint2;
  gp_Pnt myTextPoint;
  TCollection_AsciiString myText;
  TCollection_AsciiString myModifier;
  TCollection_AsciiString myValueText;
  double myValue;
  gp_Dir myAlignedLine;
  gp_Dir myExtensionLine;
  bool myHasAlignedLine = false;
  bool myHasExtensionLine = false;
  Graphic3d_HorizontalTextAlignment myHAlign = Graphic3d_HTA_LEFT;
  Graphic3d_VerticalTextAlignment myVAlign = Graphic3d_VTA_BOTTOM;
  NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>> myParts;
};

#endif
