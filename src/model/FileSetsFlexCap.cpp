#include "model/InputFileCells.h"
#include "model/InputFileReading.h"
#include "model/InputFileRows.h"
#include "model/InputFileSections.h"
#include "model/MainServices.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

using enum TCellForm;

constexpr int kMembersPerLine = 10;
constexpr const char* kEndOfFile = "* End of file";

// The main window's table of a section.
using TTableOf = TGridTable& (*)(TMainTables&);

// A named set table: the set's name, whether its members are stored, and
// the member table. Row 0 is the set "ALL", which the file never holds.
struct TSetSection {
    const char* Header;
    TTableOf Table;
    const char* What;
};

constexpr TSetSection kPileSets = {
    "* PileSets Data", [](TMainTables& t) -> TGridTable& { return *t.PIleSets2; }, "pile set"};
// The sets that only a flexible cap has, in file order.
constexpr TSetSection kCapSets[] = {
    {"* NodeSets Data", [](TMainTables& t) -> TGridTable& { return *t.NOdeSets2; }, "node set"},
    {"* PlateSets Data", [](TMainTables& t) -> TGridTable& { return *t.ElemSets2; }, "plate set"},
    {"* BeamSets Data", [](TMainTables& t) -> TGridTable& { return *t.BeamSets2; }, "beam set"},
};

std::string RowName(const char* What, int Row) {
    return std::string("the ") + What + " in row " + std::to_string(Row + 1);
}

void WriteMembers(TInputFileWriter& Out, const TGridTable& Members) {
    for (int first = 0; first < Members.RowCount(); first += kMembersPerLine) {
        TInputFileWriter::TValues line;
        const int last = std::min(first + kMembersPerLine, Members.RowCount());
        for (int row = first; row < last; ++row)
            line.push_back(IntToStr(Members.GetIntValue(0, row)));
        Out.B(line);
    }
}

void WriteSets(TInputFileWriter& Out, const TGridTable& Sets, const char* What) {
    Out.J({IntToStr(Sets.RowCount())});
    for (int row = 1; row < Sets.RowCount(); ++row) {
        Out.T(UpperCase(OneWordName(Sets.GetStringValue(0, row), RowName(What, row))));
        const TGridTable& members = *Sets.GetDataValue(2, row);
        const int stored = Sets.GetIntValue(1, row);
        Out.B({IntToStr(stored), IntToStr(members.RowCount())});
        if (stored > 0)
            WriteMembers(Out, members);
    }
}

// The row count of a set table: every file holds at least the set "ALL" in
// row 0, which a count of 0 would lose.
int ReadSetCount(TWordReader& In, const TGridTable& Sets, const char* What) {
    const int count = ReadRowCount(In, Sets);
    if (count < 1)
        In.RaiseInvalidValue("The " + std::string(What) +
                             "s must hold at least the set ALL.");
    return count;
}

// The section's own count, then the sets after "ALL"; a set is kept once its
// name is read.
void ReadSets(TWordReader& In, TGridTable& Sets, const char* What) {
    ReadRows(
        Sets, ReadSetCount(In, Sets, What),
        [&](int row) {
            if (row == 0)
                return;
            Sets.SetStringValue(0, row, In.ReadWord());
            const int stored = In.ReadInteger();
            Sets.SetIntValue(1, row, stored);
            TGridTable& members = *Sets.GetDataValue(2, row);
            const int memberCount = ReadRowCount(In, members);
            if (stored > 0)
                ReadRows(members, memberCount,
                         [&](int member) { members.SetIntValue(0, member, In.ReadInteger()); });
            else
                members.SetRowCount(memberCount);
        },
        {.NameCol = 0});
    FinishLine(In);
}

// A table of the finite-element model: its count field, then one line per
// row.
struct TMeshSection {
    const char* Header;
    int TGroupData::*Count;
    TTableOf Table;
    TCellRuns Line;
};

constexpr TCellRun kNodeLine[] = {{Int, 0, 0}, {S23, 1, 3}};
constexpr TCellRun kPlateLine[] = {{Int, 0, 5}, {S23, 6, 8}};
constexpr TCellRun kPlatePropertyLine[] = {{S23, 0, 2}, {Int, 3, 3}};
constexpr TCellRun kBeamLine[] = {{Int, 0, 3}, {S23, 4, 9}};

constexpr TMeshSection kMeshSections[] = {
    {"* Nodes Data", &TGroupData::NNODESC,
     [](TMainTables& t) -> TGridTable& { return *t.NodeCoordinates; }, kNodeLine},
    {"* Connectivity Data", &TGroupData::NPLATES,
     [](TMainTables& t) -> TGridTable& { return *t.PlateConnect; }, kPlateLine},
    {"* Plate Properties Data", &TGroupData::NPLATEPR,
     [](TMainTables& t) -> TGridTable& { return *t.PlateSectionProps; }, kPlatePropertyLine},
    {"* Beams Data", &TGroupData::NBEAMS,
     [](TMainTables& t) -> TGridTable& { return *t.BeamConnect; }, kBeamLine},
};

// The springs: a line with the node, plate or beam reference (a number or a
// set's name), then a line of its values.
struct TSpringSection {
    const char* Header;
    int TGroupData::*Count;
    TTableOf Table;
    TCellRuns Values;
    const char* What;
};

constexpr TCellRun kSpringValues[] = {{Int, 1, 2}, {G8, 3, 8}};
constexpr TCellRun kBeamSpringValues[] = {{Int, 1, 2}, {G8, 3, 8}, {Int, 9, 9}};

constexpr TSpringSection kSpringSections[] = {
    {"* Nodal Springs Data", &TGroupData::NSPRNODE,
     [](TMainTables& t) -> TGridTable& { return *t.NodalConcSprings; }, kSpringValues,
     "nodal spring"},
    {"* Plate Springs Data", &TGroupData::NSPRPLATE,
     [](TMainTables& t) -> TGridTable& { return *t.DistSpringPlates; }, kSpringValues,
     "plate spring"},
    {"* Beam Springs Data", &TGroupData::NSPRBEAM,
     [](TMainTables& t) -> TGridTable& { return *t.DistSpringBeams; }, kBeamSpringValues,
     "beam spring"},
};

void WriteMesh(TInputFileWriter& Out, TModelFile& File) {
    for (const TMeshSection& section : kMeshSections) {
        const int count = File.Model.*section.Count;
        const TGridTable& table = section.Table(File.Tables);
        Out.T(section.Header);
        Out.J({IntToStr(count)});
        if (count <= 0)
            continue;
        for (int row = 0; row < table.RowCount(); ++row)
            WriteCells(Out, TLineForm::B, table, row, section.Line);
    }
    for (const TSpringSection& section : kSpringSections) {
        const int count = File.Model.*section.Count;
        const TGridTable& table = section.Table(File.Tables);
        Out.T(section.Header);
        Out.J({IntToStr(count)});
        if (count <= 0)
            continue;
        for (int row = 0; row < table.RowCount(); ++row) {
            Out.BB(
                {UpperCase(OneWordName(table.GetStringValue(0, row), RowName(section.What, row)))});
            WriteCells(Out, TLineForm::BB, table, row, section.Values);
        }
    }
}

// The count field follows the rows of its table.
TRowReading CountedBy(int& Count, int NameCol = -1) {
    return {.SetCount = [&Count](int rows) { Count = rows; }, .NameCol = NameCol};
}

void ReadMesh(TWordReader& In, TModelFile& File) {
    for (const TMeshSection& section : kMeshSections) {
        PassHeader(In);
        TGridTable& table = section.Table(File.Tables);
        const int count = ReadRowCount(In, table);
        File.Model.*section.Count = 0;
        if (count > 0)
            ReadRows(
                table, count, [&](int row) { ReadCells(In, table, row, section.Line); },
                CountedBy(File.Model.*section.Count));
        FinishLine(In);
    }
    for (const TSpringSection& section : kSpringSections) {
        PassHeader(In);
        TGridTable& table = section.Table(File.Tables);
        const int count = ReadRowCount(In, table);
        File.Model.*section.Count = 0;
        if (count > 0)
            ReadRows(
                table, count,
                [&](int row) {
                    table.SetStringValue(0, row, In.ReadWord());
                    ReadCells(In, table, row, section.Values);
                },
                CountedBy(File.Model.*section.Count, 0));
        FinishLine(In);
    }
}

// The rigid sets: a master node and its slave nodes or node sets, one a
// line, stored only when the master node is above 0.
void WriteRigidSets(TInputFileWriter& Out, const TGridTable& Sets) {
    Out.J({IntToStr(Sets.RowCount())});
    for (int row = 0; row < Sets.RowCount(); ++row) {
        const TGridTable& slaves = *Sets.GetDataValue(1, row);
        const int master = Sets.GetIntValue(0, row);
        Out.B({IntToStr(master), IntToStr(slaves.RowCount())});
        if (master <= 0)
            continue;
        for (int slave = 0; slave < slaves.RowCount(); ++slave)
            Out.T(OneWordName(slaves.GetStringValue(0, slave),
                              "the slave node " + std::to_string(slave + 1) + " of " +
                                  RowName("rigid set", row)));
    }
}

void ReadRigidSets(TWordReader& In, TModelFile& File) {
    TGridTable& sets = *File.Tables.RigidSet;
    const int count = ReadRowCount(In, sets);
    if (count > 0) {
        ReadRows(
            sets, count,
            [&](int row) {
                // The slaves are named: none until they are read.
                TGridTable& slaves = *sets.GetDataValue(1, row);
                slaves.SetRowCount(0);
                const int master = In.ReadInteger();
                sets.SetIntValue(0, row, master);
                const int slaveCount = ReadRowCount(In, slaves);
                if (master <= 0) {
                    slaves.SetRowCount(slaveCount);
                    return;
                }
                ReadRows(
                    slaves, slaveCount,
                    [&](int slave) { slaves.SetStringValue(0, slave, In.ReadWord()); },
                    {.NameCol = 0});
            },
            CountedBy(File.Model.NRIGID));
    }
    FinishLine(In);
}

// Past the beam springs: the rigid sets when the next line is not the end
// of the file. A file may also end without its closing line.
void ReadOptionalRigidSets(TWordReader& In, TModelFile& File) {
    FinishLine(In);
    if (In.Eof())
        return;
    if (TrimBlanks(In.ReadLine()) == kEndOfFile)
        return;
    ReadRigidSets(In, File);
}

// Without rigid sets the count of rigid links is 0, not what the previous
// model left.
void RebuildFlexibleCap(const TGroupData& Model) {
    MainServices().Setntlinks(Model.NRIGID);
    MainServices().InitFEM(Model);
}

} // namespace

void WriteSetsAndFlexCap(TInputFileWriter& Out, TModelFile& File) {
    const TGroupData& model = File.Model;
    const bool flexible = model.FLEXCAP > 0;
    TInputFileWriter::TValues counts = {IntToStr(File.Tables.PIleSets2->RowCount())};
    if (flexible) {
        for (const TSetSection& sets : kCapSets)
            counts.push_back(IntToStr(sets.Table(File.Tables).RowCount()));
    }
    Out.B(counts);
    if (File.Tables.PIleSets2->RowCount() > 1) {
        Out.T(kPileSets.Header);
        WriteSets(Out, *File.Tables.PIleSets2, kPileSets.What);
    }
    if (!flexible)
        return;
    for (const TSetSection& sets : kCapSets) {
        const TGridTable& table = sets.Table(File.Tables);
        if (table.RowCount() > 1) {
            Out.T(sets.Header);
            WriteSets(Out, table, sets.What);
        }
    }
    WriteMesh(Out, File);
    if (model.NRIGID > 0) {
        Out.T("* Rigid Sets Data");
        WriteRigidSets(Out, *File.Tables.RigidSet);
    }
}

void ReadSetsAndFlexCap(TWordReader& In, TModelFile& File) {
    TGroupData& model = File.Model;
    const bool flexible = model.FLEXCAP > 0;
    // The counts of every set table stand on one line; each table gets its
    // rows with its section.
    std::vector<std::pair<const TSetSection*, int>> counts = {
        {&kPileSets, ReadSetCount(In, *File.Tables.PIleSets2, kPileSets.What)}};
    if (flexible) {
        for (const TSetSection& sets : kCapSets)
            counts.emplace_back(&sets, ReadSetCount(In, sets.Table(File.Tables), sets.What));
    }
    FinishLine(In);
    MainServices().ResetFEM();
    ReadThenFinish(
        [&] {
            for (const auto& [sets, count] : counts) {
                if (count > 1) {
                    PassHeader(In);
                    ReadSets(In, sets->Table(File.Tables), sets->What);
                }
            }
            if (flexible) {
                ReadMesh(In, File);
                ReadOptionalRigidSets(In, File);
            }
        },
        [&] {
            if (flexible)
                RebuildFlexibleCap(model);
        });
    // The last section of the file: the whole file has been read.
    model.FileReadCompletely = true;
}
