#ifndef AIS_DragAction_HeaderFile
#define AIS_DragAction_HeaderFile

//! Step of a mouse drag of an object.
enum AIS_DragAction : int
{
  AIS_DragAction_Start  = 0,
  AIS_DragAction_Update = 1,
  AIS_DragAction_Stop   = 2,
  AIS_DragAction_Abort  = 3
};

#endif
