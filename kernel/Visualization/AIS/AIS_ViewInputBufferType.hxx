#ifndef AIS_ViewInputBufferType_HeaderFile
#define AIS_ViewInputBufferType_HeaderFile

//! The two input buffers of the view controller.
enum AIS_ViewInputBufferType : int
{
  AIS_ViewInputBufferType_UI = 0, //!< filled by the thread that receives input
  AIS_ViewInputBufferType_GL = 1  //!< the copy the drawing thread handles
};

#endif
