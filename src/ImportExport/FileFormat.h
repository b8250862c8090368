#ifndef FileFormat_HeaderFile
#define FileFormat_HeaderFile

#include <cstdint>

//! Every kind of file the application reads or writes. The values index
//! Tools::THE_NAMED_FORMATS and are stored in settings and batch scripts,
//! so they never move; 57 is a gap left unused.
enum FileFormat : int32_t
{
  FileFormat_UNKNOWN = 0,
  FileFormat_BREP = 1,
  FileFormat_BinBREP = 2,
  FileFormat_STEP = 3,
  FileFormat_IGES = 4,
  FileFormat_XBF = 5,
  FileFormat_XmlXCAF = 6,
  FileFormat_DXF = 7,
  FileFormat_XT = 8,
  FileFormat_ACIS = 9,
  FileFormat_BinACIS = 10,
  FileFormat_PLY = 11,
  FileFormat_STL = 12,
  FileFormat_OBJ = 13,
  FileFormat_OFF = 14,
  FileFormat_glTF = 15,
  FileFormat_glb = 16,
  FileFormat_FBX = 17,
  FileFormat_JT = 18,
  FileFormat_MSH = 19,
  FileFormat_WRL = 20,
  FileFormat_BLEND = 21,
  FileFormat_3DS = 22,
  FileFormat_3MF = 23,
  FileFormat_AC3D = 24,
  FileFormat_AMF = 25,
  FileFormat_ASE = 26,
  FileFormat_COLLADA = 27,
  FileFormat_X3D = 28,
  FileFormat_RHINO = 29,
  FileFormat_IFC = 30,
  FileFormat_PSL = 31,
  FileFormat_PTS = 32,
  FileFormat_PTX = 33,
  FileFormat_E57 = 34,
  FileFormat_PLYPNT = 35,
  FileFormat_KOLJSON = 36,
  FileFormat_REK = 37,
  FileFormat_VDRNJSON = 38,
  FileFormat_DCM = 39,
  FileFormat_CGR = 40,
  FileFormat_CADDS = 41,
  FileFormat_CATIAV4 = 42,
  FileFormat_CATIAV5 = 43,
  FileFormat_CATIAV6 = 44,
  FileFormat_CEREC_SIRONA = 45,
  FileFormat_DWG = 46,
  FileFormat_IDEAS = 47,
  FileFormat_INVENTOR = 48,
  FileFormat_PLMXML = 49,
  FileFormat_PROE = 50,
  FileFormat_PROCERA = 51,
  FileFormat_ROBFACE = 52,
  FileFormat_SOLID_EDGE = 53,
  FileFormat_SOLIDWORKS = 54,
  FileFormat_UGNX = 55,
  FileFormat_VDAFS = 56,
  FileFormat_PNG = 58,
  FileFormat_JPEG = 59,
  FileFormat_LOG = 60,
  FileFormat_FOLDER = 61,
};

//! Number of rows of the format table (one past the last value).
constexpr int FileFormat_NB = 62;

//! Capability bits of a row of the format table.
enum FileFormatFlags : uint32_t
{
  FileFormatFlags_None = 0x000,
  FileFormatFlags_Import = 0x002,       //!< a reader exists
  FileFormatFlags_Export = 0x004,       //!< a writer exists
  FileFormatFlags_BRep = 0x008,         //!< yields boundary-representation shapes
  FileFormatFlags_Mesh = 0x010,         //!< carries meshes
  FileFormatFlags_Image = 0x020,        //!< raster image
  FileFormatFlags_Log = 0x040,          //!< the message log as text
  FileFormatFlags_PointCloud = 0x080,   //!< point cloud
  FileFormatFlags_Volume = 0x100,       //!< volume data
  FileFormatFlags_NoLengthUnit = 0x200, //!< files carry no length unit
};

#endif
