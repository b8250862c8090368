#ifndef PlyTestTools_HeaderFile
#define PlyTestTools_HeaderFile

#include <ply/PlyFile.h>

//! Helpers of the tests that read PLY files value by value.
namespace PlyTestTools
{
  //! Registers theCallback (with theData) for every property of every element of a PLY whose header was read.
  inline void SetCallbackOnEveryProperty(p_ply thePly, p_ply_read_cb theCallback, void* theData)
  {
    for (p_ply_element anElem = ply_get_next_element(thePly, nullptr); anElem != nullptr;
         anElem = ply_get_next_element(thePly, anElem))
    {
      const char* anElemName = nullptr;
      ply_get_element_info(anElem, &anElemName, nullptr);
      for (p_ply_property aProp = ply_get_next_property(anElem, nullptr); aProp != nullptr;
           aProp = ply_get_next_property(anElem, aProp))
      {
        const char* aPropName = nullptr;
        ply_get_property_info(aProp, &aPropName, nullptr, nullptr, nullptr);
        ply_set_read_cb(thePly, anElemName, aPropName, theCallback, theData, 0);
      }
    }
  }
}

#endif
