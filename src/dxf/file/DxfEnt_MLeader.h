#ifndef DxfEnt_MLeader_HeaderFile
#define DxfEnt_MLeader_HeaderFile

#include "DxfSection_Object.h"

#include <gp_XYZ.hxx>

// A multileader and the blocks nested in its record: the context data, its
// leaders and their lines. The blocks are records of the model, read and
// written only through their multileader.

//! A leader line (304 "LEADER_LINE{" ... 305 "}").
class DxfEnt_MLeaderLine : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_MLeaderLine, DxfSection_Entity)
public:
  gp_XYZ Vertex;
  int BreakPointIndex = 0; //!< kept, neither written nor dumped
  int LeaderLineIndex = 0;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfLeaderLines, NCollection_Sequence<quorvane::handle<DxfEnt_MLeaderLine>>)

//! A leader (302 "LEADER{" ... 303 "}").
class DxfEnt_MLeaderLeader : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_MLeaderLeader, DxfSection_Entity)
public:
  bool HasSetLastLeaderLinePoint = false;
  bool HasSetDoglegVector = false;
  int LeaderBranchIndex = 0;
  double DoglegLength = 0.0;
  gp_XYZ LastLeaderLinePoint;
  gp_XYZ DoglegVector;
  quorvane::handle<DxfEnt_HSequenceOfLeaderLines> LeaderLines;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfMLeaderLeader, NCollection_Sequence<quorvane::handle<DxfEnt_MLeaderLeader>>)

//! The context data (300 "CONTEXT_DATA{" ... 301 "}").
class DxfEnt_MLeaderContext : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_MLeaderContext, DxfSection_Entity)
public:
  bool HasMText = false;
  bool IsTextBackgroundColorOn = false;
  bool IsTextBackgroundFillOn = false;
  bool UseTextAutoHeight = false;
  bool TextColumnFlowReversed = false;
  bool TextUseWordBreak = false;
  bool HasBlock = false;
  bool PlaneNormalReversed = false;
  double ContentScale = 0.0;
  int TextStyleID = 0;
  int TextLineSpacingStyle = 0;
  int TextColor = 0;
  int TextAttachment = 0;
  int TextFlowDirection = 0;
  int TextBackgroundColor = 0;
  int TextBackgroundTransparency = 0;
  int TextColumnType = 0;
  double TextHeight = 0.0;
  double ArrowheadSize = 0.0;
  double LandingGap = 0.0;
  double TextRotation = 0.0;
  double TextWidth = 0.0;
  double SecondTextHeight = 0.0;
  double TextLineSpacingFactor = 0.0;
  double TextBackgroundScaleFactor = 0.0;
  double TextColumnWidth = 0.0;
  double TextColumnGutterWidth = 0.0;
  quorvane::handle<TCollection_HAsciiString> DefaultTextContents;
  gp_XYZ ContentBasePoint;
  gp_XYZ TextNormalDirection = gp_XYZ(0.0, 0.0, 1.0);
  gp_XYZ TextLocation;
  gp_XYZ TextDirection = gp_XYZ(0.0, 0.0, 1.0);
  gp_XYZ PlaneOriginPoint;
  gp_XYZ PlaneXAxisDirection = gp_XYZ(1.0, 0.0, 0.0);
  gp_XYZ PlaneYAxisDirection = gp_XYZ(0.0, 1.0, 0.0);
  //! Every leader of the context, in file order (a multileader may have
  //! several arrows).
  quorvane::handle<DxfEnt_HSequenceOfMLeaderLeader> LeaderData;
};

//! A multileader: a leader whose content is a text or a block.
class DxfEnt_MLeader : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_MLeader, DxfSection_Entity)
public:
  bool EnableLanding = false;
  bool EnableDogleg = false;
  bool EnableFrameText = false;
  bool EnableAnnotationScale = false;
  bool TextDirectionNegative = false;
  int LeaderStyleId = 0;
  int PropertyOverrideFlag = 0;
  int LeaderLineType = 0;
  int LeaderLineColor = 7;
  int LeaderLineTypeID = 0;
  int LeaderLineWeight = 0;
  int ContentType = 0;
  int TextStyleID = 0;
  int TextLeftAttachmentPoint = 0;
  int TextRightAttachmentPoint = 0;
  int TextAngleType = 0;
  int TextAlignmentType = 0;
  int TextColor = 0;
  int BlockContentColor = 0;
  int BlockContentConnectionType = 0;
  int TextAlignInIPE = 0;
  int TextAttachmentPoint = 0;
  double DoglegLength = 0.0;
  double ArrowheadSize = 0.0;
  double BlockContentRotation = 0.0;
  gp_XYZ BlockContentScale = gp_XYZ(1.0, 1.0, 1.0);
  quorvane::handle<DxfEnt_MLeaderContext> ContextData;
};

#endif
