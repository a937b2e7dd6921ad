#pragma once

struct TCapMesh;

// The items of the flexible-cap mesh and the numbers of the cap tables, by
// 0-based node, plate or beam index. Each item query first sets its
// out-parameters to 0 and leaves them so for an index the mesh does not
// hold; the two result queries leave them unchanged then, and for a node
// whose result row holds fewer than six values.

void GetNodeCoords(const TCapMesh& Mesh, int inode, double& x, double& y, double& z);
// The node's displacements and rotations.
void GetNodeDisps(const TCapMesh& Mesh, int inode, double& x, double& y, double& z);
void GetNodeRots(const TCapMesh& Mesh, int inode, double& x, double& y, double& z);
// The plate's four nodes as node numbers.
void GetElemnConnect(const TCapMesh& Mesh, int ielem, int& n1, int& n2, int& n3, int& n4);
void GetElemnOffsets(const TCapMesh& Mesh, int ielem, double& x, double& y, double& z);
void GetElemnMater(const TCapMesh& Mesh, int ielem, int& mater);
// The beam's two nodes as node numbers.
void GetBeamConnect(const TCapMesh& Mesh, int ielem, int& n1, int& n2);
void GetBeamOffsets(const TCapMesh& Mesh, int ielem, double& x, double& y, double& z);
void GetBeamEndZones(const TCapMesh& Mesh, int ielem, double& zone1, double& zone2);
void GetBeamSection(const TCapMesh& Mesh, int ielem, int& section);
void GetBeamRotation(const TCapMesh& Mesh, int ielem, double& rotation);

// The number in column 0 of row i of NodeCoordinates, PlateConnect or
// BeamConnect; 0 for a row the table does not hold.
int GetNodeIndex(int inode);
int GetElemIndex(int ielem);
int GetBeamIndex(int ielem);

// The first node (plate, beam) of the mesh with the number n, -1 when none
// has it.
int FindNode(const TCapMesh& Mesh, int n);
int FindElem(const TCapMesh& Mesh, int n);
int FindBeam(const TCapMesh& Mesh, int n);
