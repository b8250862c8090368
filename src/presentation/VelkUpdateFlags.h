#ifndef VelkUpdateFlags_HeaderFile
#define VelkUpdateFlags_HeaderFile

//! Pending updates of one interactive object, ORed together until the
//! context's pending-update pass applies them.
enum VelkUpdateFlags : int
{
  VelkUpdateFlags_None = 0x00,
  VelkUpdateFlags_Recompute = 0x02,  //!< recompute the current display mode
  VelkUpdateFlags_Highlight = 0x04,  //!< re-apply the selection highlight
  VelkUpdateFlags_Selection = 0x08,  //!< recompute the selection entities
  VelkUpdateFlags_Display = 0x20,    //!< display, refresh selectability, add physics bodies
  VelkUpdateFlags_Visibility = 0x40, //!< owners' visibility changed: erase, rebuild or re-show
  VelkUpdateFlags_Dynamics = 0x80    //!< add physics bodies to the world or take them out
};

inline VelkUpdateFlags operator|(VelkUpdateFlags theLeft, VelkUpdateFlags theRight)
{
  return static_cast<VelkUpdateFlags>(static_cast<int>(theLeft) | static_cast<int>(theRight));
}

#endif
