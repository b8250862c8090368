#ifndef Tavrix_AnnotationT_HeaderFile
#define Tavrix_AnnotationT_HeaderFile

#include <Tavrix_GenShape.h>
#include <Tavrix_SingleSegments.h>
#include <Tavrix_TypeOfLineAttachment.h>

#include <functional>
#include <type_traits>

//! What datums, datum targets and geometric tolerances do with their frame
//! and lines, shared by those shown in the view (on Tavrix_Presentation)
//! and those built as shapes (on Tavrix_GenShape): a frame joined to the
//! model by one leader ending on a point, or placed between two shapes by
//! the lines of a linear dimension. The subclasses make the frame and the
//! leader (init) and finish the leader (initLineSegment).
//!
//! Bad placements (points that are not finite, shapes offering no point,
//! what the kernel refuses) leave the object invalid with one message
//! under "PMI place annotation"; a later good one makes it whole.
template <class Base>
class Tavrix_AnnotationT : public Base
{
public:
  //! Moves the leader's end to thePoint and the frame with it; lines
  //! between two shapes become a leader ending there, the frame staying.
  virtual void SetPosition(const gp_Pnt& thePoint);
  //! Lines of a linear dimension between the two shapes; whether they found two points.
  bool SetPosition(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2) override;
  using Base::SetPosition;
  //! The leader's end; the origin for lines between two shapes.
  const gp_Pnt& Position() const;
  //! A label with content, and no failure while placing it.
  bool IsValid() override;
  //! The plane, given to the lines too.
  void SetPlane(const gp_Ax2& thePlane) override;
  //! The two-attachment flag of the settings follows the kind of lines.
  void updateHasTwoAttachments();
  Tavrix_TypeOfLineAttachment TypeOfLineAttachment() const { return myLineAttachment; }

protected:
  //! No frame and no lines yet; the text position counts as given.
  explicit Tavrix_AnnotationT(const TCollection_AsciiString& theName);

  //! The subclass gives its leader the attachment kind, reference segment and terminator.
  virtual void initLineSegment() = 0;
  //! The subclass makes its frame at theLabelPoint and its leader ending at thePoint.
  virtual void init(const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint) = 0;
  //! The frame 1e-7 above thePoint along Y.
  void initAt(const gp_Pnt& thePoint);
  //! The frame at theLabelPoint, the plane turned to hold both points.
  void initBetween(const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint, const gp_Ax2& thePlane);
  //! The leader on a point of theShape, the frame 1e-7 above it along the
  //! plane's Y; with theToGetNormal the surface normal there (else null).
  gp_Vec initOn(const TopoDS_Shape& theShape, const gp_Ax2& thePlane, bool theToGetNormal);
  //! A point of theShape into thePoint, and the surface normal there when
  //! asked; false, one message and an invalid object when the shape offers
  //! none or the kernel refuses it.
  bool attachTo(const TopoDS_Shape& theShape, bool theToGetNormal, gp_Pnt& thePoint, gp_Vec& theNormal);
  //! theCall guarded under theContext; a failure leaves the object invalid.
  bool place(const char* theContext, const std::function<bool()>& theCall);
  //! The leader, null while the lines are of another kind.
  quorvane::handle<Tavrix_SingleSegments> leader() const;
  //! The leader, made in place of lines of another kind.
  quorvane::handle<Tavrix_SingleSegments> ensureLeader();
  //! The height the reference segment takes: the text aspect's in the view,
  //! the font's for a shape; Standard_OutOfRange when it is negative.
  double referenceHeight() const;
  //! A single leader with its attachment kind, the reference segment of
  //! that height, and theKind of terminator along theDirection (a shape's
  //! terminator keeps the reference segment).
  void finishLeader(Tavrix_TypeOfArrow theKind, const gp_Dir& theDirection, bool isReferenceFirst);

  //! Before drawing or building: the text placement reset and the layout
  //! marked; the lines between two shapes laid out with the frame where
  //! they place it, else the leader finished by the subclass.
  void prepareLines();
  //! The frame turned so that its X follows the object's own text
  //! direction; a direction along the normal leaves its axes.
  void alignToText();

  //! Built as a shape: labels and leaders are made in shape mode.
  static constexpr bool IS_SHAPE = std::is_base_of<Tavrix_GenShape, Base>::value;

protected:
  Tavrix_TypeOfLineAttachment myLineAttachment = Tavrix_TOLA_LeftRight;
  //! A failure while the object was placed: it draws and builds nothing.
  bool myHasFailed = false;
};

#endif
