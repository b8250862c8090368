#ifndef PrsMgr_TypeOfPresentation3d_HeaderFile
#define PrsMgr_TypeOfPresentation3d_HeaderFile

//! Whether a presentation is the same in every view or depends on the view's projection.
enum PrsMgr_TypeOfPresentation3d : int
{
  PrsMgr_TOP_AllView = 0,
  PrsMgr_TOP_ProjectorDependent
};

#endif
