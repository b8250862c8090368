#ifndef Tavrix_SingleExtSegments_HeaderFile
#define Tavrix_SingleExtSegments_HeaderFile

#include <Tavrix_Segments.h>

//! The leader of a note drawn with an extension line: the extension line
//! leaves the attachment point along the note's direction, a leader crosses
//! from its end to the label with an arrow on the extension line, and an
//! underline runs under the text. Drawn through a multi-line; builds no shapes.
class Tavrix_SingleExtSegments : public Tavrix_Segments
{
  QRV_DEFINE_RTTI(Tavrix_SingleExtSegments, Tavrix_Segments)
public:
  Tavrix_SingleExtSegments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                           const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode);

  const gp_Pnt& AttachmentPoint() const { return myAttachmentPoint; }
  void SetAttachmentPoint(const gp_Pnt& thePoint) override { myAttachmentPoint = thePoint; }
  const gp_Dir& LeaderDirection() const { return myLeaderDirection; }
  const gp_Dir& ExtensionDirection() const { return myExtensionDirection; }
  double ExtensionLength() const { return myExtensionLength; }
  double LeaderLength() const { return myLeaderLength; }

  //! The extension alignment lies in the settings' plane.
  bool IsValid() override;
  //! Directions and lengths of both lines, from the placed text or the
  //! settings; Standard_ProgramError when the extension alignment leaves the plane.
  void RecalculateParams() override;
  //! At the leader's end, X along the text's side of the leader.
  void PlaceText(gp_Ax2& theAxes) override;
  void Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
               const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode) override;
  TopoDS_Shape BuildShape(const quorvane::handle<AIS_InteractiveObject>&) override { return TopoDS_Shape(); }

private:
  //! The end of the extension line.
  gp_Pnt extensionEnd() const;

private:
  gp_Pnt myAttachmentPoint;
  gp_Dir myLeaderDirection = gp::DX();
  gp_Dir myExtensionDirection = gp::DX();
  double myExtensionLength = 0.0;
  double myLeaderLength = 0.0;
};

#endif
