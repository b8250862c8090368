#ifndef AIS_ViewSelectionTool_HeaderFile
#define AIS_ViewSelectionTool_HeaderFile

//! How the last selection in the view was made.
enum AIS_ViewSelectionTool : int
{
  AIS_ViewSelectionTool_Picking = 0,    //!< a click
  AIS_ViewSelectionTool_RubberBand = 1, //!< a rectangle
  AIS_ViewSelectionTool_Polygon = 2     //!< a lasso
};

#endif
