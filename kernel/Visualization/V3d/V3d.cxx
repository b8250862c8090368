#include <V3d.hxx>

namespace
{
  struct OrientationEntry
  {
    Standard_CString Name;
    Standard_Real X, Y, Z;
  };

  const OrientationEntry THE_ORIENTATIONS[] = {
    { "Xpos", 1, 0, 0 },  { "Ypos", 0, 1, 0 },  { "Zpos", 0, 0, 1 },
    { "Xneg", -1, 0, 0 }, { "Yneg", 0, -1, 0 }, { "Zneg", 0, 0, -1 },
    { "XposYpos", 1, 1, 0 },   { "XposZpos", 1, 0, 1 },   { "YposZpos", 0, 1, 1 },
    { "XnegYneg", -1, -1, 0 }, { "XnegYpos", -1, 1, 0 },  { "XnegZneg", -1, 0, -1 },
    { "XnegZpos", -1, 0, 1 },  { "YnegZneg", 0, -1, -1 }, { "YnegZpos", 0, -1, 1 },
    { "XposYneg", 1, -1, 0 },  { "XposZneg", 1, 0, -1 },  { "YposZneg", 0, 1, -1 },
    { "XposYposZpos", 1, 1, 1 },   { "XposYnegZpos", 1, -1, 1 },  { "XposYposZneg", 1, 1, -1 },
    { "XnegYposZpos", -1, 1, 1 },  { "XposYnegZneg", 1, -1, -1 }, { "XnegYposZneg", -1, 1, -1 },
    { "XnegYnegZpos", -1, -1, 1 }, { "XnegYnegZneg", -1, -1, -1 }
  };

  const Standard_Integer THE_NB_ORIENTATIONS = Standard_Integer(sizeof(THE_ORIENTATIONS) / sizeof(THE_ORIENTATIONS[0]));
}

gp_Dir V3d::GetProjAxis(V3d_TypeOfOrientation theOrientation)
{
  const Standard_Integer anIndex = Standard_Integer(theOrientation);
  if (anIndex < 0 || anIndex >= THE_NB_ORIENTATIONS)
    return gp_Dir(0.0, 0.0, 1.0);
  const OrientationEntry& anEntry = THE_ORIENTATIONS[anIndex];
  return gp_Dir(anEntry.X, anEntry.Y, anEntry.Z);
}

Standard_CString V3d::TypeOfOrientationToString(V3d_TypeOfOrientation theType)
{
  const Standard_Integer anIndex = Standard_Integer(theType);
  return anIndex >= 0 && anIndex < THE_NB_ORIENTATIONS ? THE_ORIENTATIONS[anIndex].Name : "";
}
