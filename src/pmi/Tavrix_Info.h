#ifndef Tavrix_Info_HeaderFile
#define Tavrix_Info_HeaderFile

#include <Tavrix_Presentation.h>
#include <Tavrix_TypeOfBorder.h>
#include <Tavrix_TypeOfLine.h>
#include <Tavrix_TypeOfLineAttachment.h>

class Graphic3d_Texture2Dmanual;
class Tavrix_TextLabel;

//! A note: lines of text in an optional frame, placed in 3D, with an
//! anchor point a leader, an aligned line or an extension line joins to
//! the text (drawn only when asked). It may face the screen, keep its size
//! on screen, or hang under a parent PMI object whose anchor it shares.
class Tavrix_Info : public Tavrix_Presentation
{
  QRV_DEFINE_RTTI(Tavrix_Info, Tavrix_Presentation)
public:
  //! No name, no text, no frame; a leader with a dot that is not drawn.
  Tavrix_Info();

  //! Modes 0 and 100 (the frame's outline only).
  Standard_Boolean AcceptDisplayMode(const Standard_Integer theMode) const override
  {
    return theMode == 0 || theMode == 100;
  }
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, const Standard_Integer theMode) override;
  //! The label where the lines put thePosition (a leader keeps it as it is); never projected.
  void SetTextPosition(const gp_Pnt& thePosition, bool theToProject) override;
  //! All four paddings.
  void SetPadding(float thePadding) override;
  //! The anchor on a point of theShape; false, with one message and an
  //! invalid note, for a shape that offers none or that the kernel refuses.
  bool SetPosition(const TopoDS_Shape& theShape) override;
  using Tavrix_PrsBase::SetPosition;
  //! A text a note shows is valid, and so is its anchor.
  bool IsValid() override;

  void SetText(const TCollection_ExtendedString& theText);
  TCollection_ExtendedString Text() const;
  //! The anchor; a point that is not finite is refused with a message and leaves the note invalid.
  void SetPosition(const gp_Pnt& thePoint);
  const gp_Pnt& Position() const { return myPosition; }
  void SetParallelToScreen(bool theIsParallel);
  void SetPaddingLeft(float thePadding);
  void SetPaddingTop(float thePadding);
  void SetPaddingRight(float thePadding);
  void SetPaddingBottom(float thePadding);
  double PaddingLeft() const;
  double PaddingTop() const;
  double PaddingRight() const;
  double PaddingBottom() const;
  void SetBorder(Tavrix_TypeOfBorder theType);
  Tavrix_TypeOfBorder Border() const;
  //! Standard_OutOfRange for a negative radius.
  void SetCornerRadius(float theRadius);
  double CornerRadius() const;
  void BindIcon(int theLine, const TCollection_AsciiString& theImageFile);
  quorvane::handle<Graphic3d_Texture2Dmanual> FindIcon(int theLine) const;
  bool HasIcons() const;
  //! New lines of the kind, unless they are of it already; other values do nothing.
  void SetTypeOfLine(Tavrix_TypeOfLine theType);
  void SetToDrawLine(bool theToDraw);
  bool ToDrawLine() const { return myToDrawLine; }
  //! Standard_ProgramError unless the line is a leader.
  void SetTypeOfLineAttachment(Tavrix_TypeOfLineAttachment theType);
  Tavrix_TypeOfLineAttachment TypeOfLineAttachment() const;
  //! A leader whose reference segment is theLength; Standard_OutOfRange
  //! for a negative length (the leader is made all the same).
  void SetLeaderLine(double theLength);
  void SetAlignedLine(const gp_Dir& theDirection);
  void SetExtensionLine(const gp_Dir& theDirection);
  void SetSubshapeId(int theId) { mySubshapeId = theId; }
  int SubshapeId() const { return mySubshapeId; }
  bool HasSubshapeId() const { return mySubshapeId != -1; }

  const quorvane::handle<Tavrix_TextLabel>& TextLabel() const { return myTextLabel; }

protected:
  //! The lines from the anchor again, when the settings or the text resolution changed.
  void recalculateParams() override;

private:
  //! The lines of a new kind: theSegments replace the old ones.
  void replaceLines(const quorvane::handle<Tavrix_Segments>& theSegments);
  //! The persistence the note is drawn with, or none.
  void updateNotePersistence();
  //! The leader; Standard_ProgramError for lines of another kind.
  quorvane::handle<class Tavrix_SingleSegments> leaderOrThrow() const;

private:
  quorvane::handle<Tavrix_TextLabel> myTextLabel;
  gp_Pnt myPosition;
  int mySubshapeId = -1;
  bool myToDrawLine = false;
  bool myHasFailed = false;
};

#endif
