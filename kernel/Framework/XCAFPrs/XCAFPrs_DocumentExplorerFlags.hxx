#ifndef XCAFPrs_DocumentExplorerFlags_HeaderFile
#define XCAFPrs_DocumentExplorerFlags_HeaderFile

//! Bits of the flags of XCAFPrs_DocumentExplorer.
typedef unsigned int XCAFPrs_DocumentExplorerFlags;
enum
{
  XCAFPrs_DocumentExplorerFlags_None = 0x00,          //!< every node, with styles
  XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes = 0x01, //!< assemblies are walked through, not presented
  XCAFPrs_DocumentExplorerFlags_NoStyle = 0x02        //!< no style lookup: every node gets the default style
};

#endif
