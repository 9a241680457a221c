// The design case in the program's state: the fields a new case starts with and what they
// read as, the [Design] section read back and written at close only when changed, and the
// marks of a row (ties, rows beyond the formula, cells that do not calculate).
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "files/sha256.h"
#include "session/session.h"
#include "support/bytes.h"
#include "support/fake_frame.h"
#include "support/fake_view.h"
#include "support/files.h"

using namespace ferrolin;

namespace {

// 6" with four walls, two of them equal; a row too thin for 3 mm of allowance; a row whose
// wall does not convert and one that does; a wall thicker than half the diameter.
const QByteArray kData =
    "Size/NB/OD/Sch 10/Sch 40/STD/XS/\n"
    "6\"/150/168.3/3.4/7.11/7.11/10.97/\n"
    "1\"/25/33.4/0.5/0.6/\n"
    "2\"/50/60.3/3,91/5.54/\n"
    "X/1/10/6/\n";
const QByteArray kSettings = "[Options]\nColumns=7\n[Frame]\nFrameWidth=900\n";
const QByteArray kCase =
    "[Design]\nCode=B31.3\nPressure=5\nPressureUnit=mpa\nStress=137.9\nStressUnit=MPa\n"
    "Allowance=3\nAllowanceUnit=mm\n";

struct Started {
    QTemporaryDir dir;
    FakeFrame frame;
    FakeView view;
    std::optional<Session> session;

    explicit Started(const QByteArray& settings) {
        WriteProgramFiles(dir.path(), settings, kData);
        session.emplace(QFile::encodeName(dir.filePath("ferrolin")).toStdString(), '.');
        QVERIFY(!session->ReadSettings(frame));
        session->SetColumnCount();
        QVERIFY(!session->LoadTable(view));
    }
    QByteArray Settings() const { return ReadBytes(dir.filePath("FERROLIN.INI")); }
};

// A change elsewhere (the table unmarked) saved at close: what the file then holds.
QByteArray SavedWithTableUnmarked(Started& s) {
    MarkChoice marking = s.session->UserCases().Marking();
    marking.markTable = false;
    s.session->UserCases().SetMarking(marking);
    s.session->SaveFrame(s.frame);
    return s.Settings();
}

QString Marks(const RowMarks& marks) {
    QString text;
    for (const CellMark mark : marks.marks) {
        text += "-hLbnxc"[static_cast<int>(mark)];
    }
    return text;
}

}  // namespace

class TestDesignSession : public QObject {
    Q_OBJECT

private slots:
    // A new case has the codes' defaults and is no case until a pressure and a stress are
    // given; then it reads as the check's defaults.
    void defaultFields() {
        DesignEntry entry = DefaultDesignEntry(',');
        QCOMPARE(entry.Text(DesignInput::YCoefficient), std::string("0,4"));
        QCOMPARE(entry.Text(DesignInput::Tolerance), std::string("12,5"));
        QCOMPARE(entry.Unit(DesignInput::Pressure), DesignUnit::MPa);
        QVERIFY(!ReadDesignEntry(entry, ',').design);
        entry.Text(DesignInput::Pressure) = "40";
        entry.Unit(DesignInput::Pressure) = DesignUnit::Bar;
        QVERIFY(!ReadDesignEntry(entry, ',').design);
        entry.Text(DesignInput::Stress) = "137,9";
        const DesignReading reading = ReadDesignEntry(entry, ',');
        QVERIFY(reading.design);
        QCOMPARE(reading.design->pressure, 4.0f);
        QCOMPARE(reading.design->stress, 137.9f);
        QCOMPARE(reading.design->yCoefficient, DesignCase{}.yCoefficient);
        QCOMPARE(reading.design->tolerance, 12.5f);
        QCOMPARE(reading.pressureUnit, DesignUnit::Bar);
        // A field of another code is never read.
        entry.Text(DesignInput::DesignFactor) = "2";
        QVERIFY(ReadDesignEntry(entry, ',').design);
        ChooseCode(entry, DesignCode::Barlow, ',');
        QCOMPARE(entry.Text(DesignInput::Tolerance), std::string("0"));
        QCOMPARE(ReadDesignEntry(entry, ',').problems[size_t(DesignInput::DesignFactor)],
                 std::string("Design factor F must be greater than 0 and at most 1"));
    }

    void keptCase_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<bool>("set");
        QTest::addColumn<bool>("marks");
        QTest::newRow("none") << QByteArray() << false << false;
        QTest::newRow("a case, units matched without regard to case") << kCase << true << true;
        QTest::newRow("marking off") << kCase + "MarkTable=0\n" << true << false;
        QTest::newRow("an empty pressure")
            << QByteArray(kCase).replace("Pressure=5", "Pressure=") << false << false;
        QTest::newRow("an unknown code")
            << QByteArray(kCase).replace("B31.3", "b31.3") << false << false;
        QTest::newRow("a bad factor") << kCase + "YCoefficient=1\n" << false << false;
    }

    void keptCase() {
        QFETCH(QByteArray, section);
        QFETCH(bool, set);
        QFETCH(bool, marks);
        Started s(kSettings + section);
        QCOMPARE(bool(s.session->UserCases().Read<CheckKind::Pressure>().design), set);
        QCOMPARE(s.session->UserCases().MarksTable(), marks);
        // Untouched, the file keeps every byte at close, the frame's keys aside.
        s.frame.width = 900;
        s.session->SaveFrame(s.frame);
        const QByteArray file = s.Settings();
        QCOMPARE(file.contains("[Design]") ? file.mid(file.indexOf("[Design]")) : QByteArray(),
                 section);
    }

    // A changed case is written after the frame, each changed field as typed, in one save;
    // the next run reads it back as it was left.
    void writtenWhenChanged() {
        Started s(kSettings + kCase + "; kept\n");
        DesignEntry entry = s.session->UserCases().Fields<CheckKind::Pressure>();
        ChooseCode(entry, DesignCode::EN13480, '.');
        entry.Text(DesignInput::JointCoefficient) = "0.85";
        entry.Text(DesignInput::Pressure) = "580";
        entry.Unit(DesignInput::Pressure) = DesignUnit::Psi;
        s.session->UserCases().SetFields<CheckKind::Pressure>(entry);
        s.session->UserCases().SetMarking({false, kByPressure});
        s.session->SaveFrame(s.frame);
        const QByteArray file = s.Settings();
        // Only the keys whose values changed, a missing one added after the section's last.
        QCOMPARE(file.mid(file.indexOf("[Design]")),
                 QByteArray("[Design]\nCode=EN13480\nPressure=580\nPressureUnit=psi\nStress=137.9\n"
                            "StressUnit=MPa\nAllowance=3\nAllowanceUnit=mm\nJointFactor=0.85\n"
                            "MarkTable=0\n; kept\n"));
        Started again(s.Settings());
        // One key holds the chosen code's joint factor, which both codes' fields read back.
        entry.Text(DesignInput::JointFactor) = "0.85";
        QCOMPARE(again.session->UserCases().Fields<CheckKind::Pressure>(), entry);
    }

    // What nobody changed keeps its bytes: a key's line as written, a key absent stays
    // absent, and a code, a model or a unit the program does not know stays as the file
    // names it until the user chooses one.
    void untouchedKeysKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("change");  // what the user does
        QTest::addColumn<QByteArray>("written");
        const QByteArray unknown =
            "[Design]\nCode=B31.1\nSpanModel=cantilever\nPressure=5\nPressureUnit=kPa\n"
            "Stress = 137.9\nStressUnit=MPa\nSpacingUnit=yd\n";
        QTest::newRow("a digit typed beside unknown names")
            << unknown << "pressure 6" << QByteArray(unknown).replace("Pressure=5", "Pressure=6");
        QTest::newRow("typed and deleted again") << unknown << "type and delete" << unknown;
        QTest::newRow("the code chosen")
            << unknown << "choose B31.3" << QByteArray(unknown).replace("B31.1", "B31.3");
        QTest::newRow("no section, nothing changed in the end")
            << QByteArray() << "type and delete" << QByteArray();
    }

    void untouchedKeysKeepTheirBytes() {
        QFETCH(QByteArray, section);
        QFETCH(QString, change);
        QFETCH(QByteArray, written);
        Started s(kSettings + section);
        Cases& cases = s.session->UserCases();
        DesignEntry entry = cases.Fields<CheckKind::Pressure>();
        const DesignEntry read = entry;
        if (change == "pressure 6") {
            entry.Text(DesignInput::Pressure) = "6";
            cases.SetFields<CheckKind::Pressure>(entry, false);
        } else if (change == "type and delete") {
            entry.Text(DesignInput::Pressure) += "4";
            cases.SetFields<CheckKind::Pressure>(entry, false);
            cases.SetFields<CheckKind::Pressure>(read, false);
        } else {
            cases.SetFields<CheckKind::Pressure>(entry, true);
        }
        s.session->SaveFrame(s.frame);
        const QByteArray file = s.Settings();
        QCOMPARE(file.contains("[Design]") ? file.mid(file.indexOf("[Design]")) : QByteArray(),
                 written);
    }

    // The load case kept beside the pressure's: read back as it was typed, a bad value no
    // case, and the marks by what the section's Mark says.
    void keptLoadCase_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("marks");  // of 6"
        const QByteArray span =
            "BendingStress=2300\nBendingStressUnit=PSI\nSag=0.1\nSagUnit=in\nSpacing=5.7\n"
            "SpacingUnit=m\n";
        // Simply supported at 5.7 m, only XS (5.82 m) reaches; fixed at both ends, every wall.
        QTest::newRow("by the pressure") << span << true << "---xLhh";
        QTest::newRow("by the span") << span + "Mark=span\n" << true << "---xxxL";
        QTest::newRow("by both") << span + "Mark=both\n" << true << "---xxxL";
        QTest::newRow("fixed") << span + "Mark=span\nSpanModel=fixed\n" << true << "---Lhhh";
        QTest::newRow("no bending stress") << QByteArray("Mark=span\n") << false << "";
        QTest::newRow("a bad unit") << span + "Mark=span\nContentsUnit=kg/l\n" << false << "";
        QTest::newRow("an unknown model") << span + "Mark=span\nSpanModel=cantilever\n"
                                          << false << "";
    }

    void keptLoadCase() {
        QFETCH(QByteArray, keys);
        QFETCH(bool, set);
        QFETCH(QString, marks);
        Started s(kSettings + kCase + keys);
        QCOMPARE(bool(s.session->UserCases().Read<CheckKind::Span>().load), set);
        QCOMPARE(Marks(s.session->MarksOfRow(1, 0)), marks);
    }

    // A file written before Barlow's SMYS had keys of its own reads its Stress as the SMYS,
    // and keeps it there until the SMYS is changed.
    void barlowStressOfAnOlderFile() {
        Started s(kSettings + "[Design]\nCode=Barlow\nPressure=10\nStress=241\nStressUnit=MPa\n");
        Cases& cases = s.session->UserCases();
        QCOMPARE(cases.Fields<CheckKind::Pressure>().Text(DesignInput::Smys), std::string("241"));
        QVERIFY(cases.Read<CheckKind::Pressure>().design);
        QCOMPARE(cases.Read<CheckKind::Pressure>().design->stress, 241.0f);
        DesignEntry entry = cases.Fields<CheckKind::Pressure>();
        entry.Text(DesignInput::Pressure) = "12";
        cases.SetFields<CheckKind::Pressure>(entry);
        s.session->SaveFrame(s.frame);
        QVERIFY(!s.Settings().contains("Smys"));
        entry.Text(DesignInput::Smys) = "290";
        cases.SetFields<CheckKind::Pressure>(entry);
        s.session->SaveFrame(s.frame);
        QVERIFY(s.Settings().endsWith("Stress=241\nStressUnit=MPa\nSmys=290\n"));
    }

    // The words of each set of checks the marks answer, the sets of old under their old
    // names and words, and Mark's values both ways.
    void markingWords_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("does");
        QTest::addColumn<QByteArray>("legend");
        QTest::addColumn<QByteArray>("enter");
        QTest::newRow("pressure") << QByteArray("pressure")
                                  << QByteArray("holds the design pressure")
                                  << QByteArray("The lightest wall of its size that holds (bold)")
                                  << QByteArray(
                                         "Enter the design pressure and the allowable stress.");
        QTest::newRow("both")
            << QByteArray("both")
            << QByteArray("holds the design pressure and reaches the support spacing")
            << QByteArray("The lightest wall of its size that does both (bold)")
            << QByteArray(
                   "Enter the design pressure, the allowable stress, the allowable bending "
                   "stress and the support spacing.");
        QTest::newRow("flow")
            << QByteArray("flow") << QByteArray("keeps within the flow's limits")
            << QByteArray("The lightest wall of its size that keeps within them (bold)")
            << QByteArray("Enter the flow rate and a velocity or pressure drop limit.");
        QTest::newRow("all three")
            << QByteArray("pressure,span,flow")
            << QByteArray(
                   "holds the design pressure, reaches the support spacing and keeps within the "
                   "flow's limits")
            << QByteArray("The lightest wall of its size that does all three (bold)")
            << QByteArray(
                   "Enter the design pressure, the allowable stress, the allowable bending "
                   "stress, the support spacing, the flow rate and a velocity or pressure drop "
                   "limit.");
    }
    void markingWords() {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, does);
        QFETCH(QByteArray, legend);
        QFETCH(QByteArray, enter);
        const MarkBy by = MarkByOfValue(value.toStdString()).value();
        QCOMPARE(QByteArray::fromStdString(MarkByValue(by)), value);
        QCOMPARE(QByteArray::fromStdString(MarkDoes(by)), does);
        QCOMPARE(QByteArray::fromStdString(LegendOfLightest(by)), legend);
        QCOMPARE(QByteArray::fromStdString(EnterForMarks(by)), enter);
        QCOMPARE(QByteArray::fromStdString(MarkDoesNot(kByFlow)),
                 QByteArray("does not keep within the flow's limits"));
        QCOMPARE(MarkByOfValue("pressure,,flow"), std::nullopt);
        QCOMPARE(MarkByOfValue(""), std::nullopt);
    }

    // The flow case kept beside the others: read back as typed, the marks by any set of the
    // checks, and every key nobody changed kept as written.
    void keptFlowCase_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("marks");    // of 6"
        QTest::addColumn<QByteArray>("mark");  // the set read, as the program names it
        // 400 m3/h of water: 6" Sch 10 (161.5 mm) at 5.42 m/s, Sch 40 and STD (154.08 mm) at
        // 5.96, XS (146.36 mm) at 6.60.
        const QByteArray flow =
            "FlowRate=400\nFlowRateUnit=M3/H\nMaxVelocity=6\n"
            "MaxVelocityUnit=m/s\n";
        QTest::newRow("by the flow") << flow + "Mark=flow\n"
                                     << true << "---Lhhx" << QByteArray("flow");
        QTest::newRow("by the pressure and the flow")
            << flow + "Mark=pressure,flow\n"
            << true << "---xLhx" << QByteArray("pressure,flow");
        QTest::newRow("by all three, in any order")
            << flow + "Mark=flow,span,pressure\n"
            << true << "" << QByteArray("pressure,span,flow");
        QTest::newRow("an unknown marking keeps the pressure")
            << flow + "Mark=pressure,sag\n"
            << true << "---xLhh" << QByteArray("pressure");
        QTest::newRow("by Churchill") << flow + "Mark=flow\nFriction=churchill\n"
                                      << true << "---Lhhx" << QByteArray("flow");
        QTest::newRow("an empty pipe") << flow + "Mark=flow\nContents=0\n"
                                       << false << "" << QByteArray("flow");
        QTest::newRow("no flow rate")
            << QByteArray("Mark=flow\nMaxVelocity=6\n") << false << "" << QByteArray("flow");
    }

    void keptFlowCase() {
        QFETCH(QByteArray, keys);
        QFETCH(bool, set);
        QFETCH(QString, marks);
        QFETCH(QByteArray, mark);
        Started s(kSettings + kCase + keys);
        Cases& cases = s.session->UserCases();
        QCOMPARE(bool(cases.Read<CheckKind::Flow>().flow), set);
        if (!marks.isEmpty()) {
            QCOMPARE(Marks(s.session->MarksOfRow(1, 0)), marks);
        }
        // A change elsewhere keeps the flow's keys as written, Mark's too.
        QVERIFY(SavedWithTableUnmarked(s).contains(keys + "MarkTable=0\n"));
        MarkChoice marking = cases.Marking();
        // A marking chosen is written as the program names it.
        marking.by = MarkByOfValue(mark.toStdString()).value();
        marking.by.Set(CheckKind::Span, !marking.by.Of(CheckKind::Span));
        cases.SetMarking(marking);
        marking.by.Set(CheckKind::Span, !marking.by.Of(CheckKind::Span));
        cases.SetMarking(marking);
        s.session->SaveFrame(s.frame);
        QVERIFY(s.Settings().contains(keys + "MarkTable=0\n"));  // the same set as read
        Started again(s.Settings());
        QCOMPARE(again.session->UserCases().Fields<CheckKind::Flow>(),
                 cases.Fields<CheckKind::Flow>());
        QCOMPARE(again.session->UserCases().Marking().by, cases.Marking().by);
    }

    // A gas flow: read from its own keys while Fluid names it, each wall that chokes marked
    // so, and its keys (and the liquid's) kept as written.
    void keptGasCase_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("set");       // a gas case is checked against
        QTest::addColumn<QString>("marks");  // of 6"
        // Natural gas from 10 bar over 500 m: 30 000 Nm3/h chokes in 6" XS alone, 34 000 in
        // every wall but Sch 10; 20 000 drops 6" Sch 40 by 19.80 %, XS by 27.01 %.
        const QByteArray gas =
            "Fluid=gas\nGasFlowRateUnit=Nm3/h\nInletPressure=10\nInletPressureUnit=bar\n"
            "GasTemperature=15\nGasTemperatureUnit=C\nMolarMass=17.4\nCompressibility=0.98\n"
            "GasViscosity=0.011\nGasViscosityUnit=cP\nGasLength=500\nGasLengthUnit=m\n";
        QTest::newRow("chokes in the thickest wall") << gas + "GasFlowRate=30000\nMark=flow\n"
                                                     << true << "---Lhhc";
        QTest::newRow("chokes in all but the thinnest") << gas + "GasFlowRate=34000\nMark=flow\n"
                                                        << true << "---Lccc";
        QTest::newRow("a wall that fails the pressure is not named by the choke")
            << gas + "GasFlowRate=30000\nMark=pressure,flow\n"
            << true << "---xLhc";
        QTest::newRow("beyond the highest drop")
            << gas + "GasFlowRate=20000\nMaxGasDrop=20\nMaxGasDropUnit=%\nMark=flow\n"
            << true << "---Lhhx";
        QTest::newRow("the liquid chosen leaves the gas unchecked")
            << "GasFlowRate=30000\n" + gas.mid(10) + "Fluid=liquid\nMark=flow\n"
            << false << "";
        QTest::newRow("an unknown fluid is the liquid")
            << "GasFlowRate=30000\n" + gas.mid(10) + "Fluid=steam\nMark=flow\n"
            << false << "";
        QTest::newRow("a gauge pressure is refused")
            << QByteArray(gas).replace("=bar\n", "=barg\n") + "GasFlowRate=30000\nMark=flow\n"
            << false << "";
    }

    void keptGasCase() {
        QFETCH(QByteArray, keys);
        QFETCH(bool, set);
        QFETCH(QString, marks);
        Started s(kSettings + kCase + keys);
        Cases& cases = s.session->UserCases();
        QCOMPARE(cases.CasesSet().Of<CheckKind::Gas>() != nullptr, set);
        QVERIFY(cases.CasesSet().Of<CheckKind::Flow>() == nullptr);
        QCOMPARE(cases.MarkedCasesSet(), set);
        if (!marks.isEmpty()) {
            QCOMPARE(Marks(s.session->MarksOfRow(1, 0)), marks);
        }
        // A change elsewhere keeps the gas's keys as written.
        QVERIFY(SavedWithTableUnmarked(s).contains(keys + "MarkTable=0\n"));
        // The other fluid chosen and back: each keeps its own fields, written and read again.
        FlowEntry flow = cases.Fields<CheckKind::Flow>();
        const Fluid chosen = flow.fluid;
        flow.fluid = chosen == Fluid::Gas ? Fluid::Liquid : Fluid::Gas;
        cases.SetFields<CheckKind::Flow>(flow);
        QCOMPARE(cases.CasesSet().Of<CheckKind::Gas>() != nullptr,
                 chosen != Fluid::Gas && cases.Read<CheckKind::Gas>().gas);
        flow.fluid = chosen;
        cases.SetFields<CheckKind::Flow>(flow);
        GasEntry gas = cases.Fields<CheckKind::Gas>();
        gas.Text(GasInput::ErosionalC) = "100";
        cases.SetFields<CheckKind::Gas>(gas);
        s.session->SaveFrame(s.frame);
        Started again(s.Settings());
        QCOMPARE(again.session->UserCases().Fields<CheckKind::Gas>(),
                 cases.Fields<CheckKind::Gas>());
        QCOMPARE(again.session->UserCases().Fields<CheckKind::Flow>(),
                 cases.Fields<CheckKind::Flow>());
        QVERIFY(again.Settings().contains("ErosionalC=100\n"));
    }

    // The lightest wall that holds is the first of equal ones; a row none of whose walls
    // holds has no lightest, each wall marked as one that does not; a cell that does not
    // calculate is left unmarked, and one that no code checks is marked so.
    void rowMarks() {
        Started s(kSettings + kCase);
        QCOMPARE(Marks(s.session->MarksOfRow(1, 0)), QString("---xLhh"));
        QCOMPARE(Marks(s.session->MarksOfRow(2, 0)), QString("---xx--"));
        QCOMPARE(Marks(s.session->MarksOfRow(3, 0)), QString("----L--"));
        // A wall thicker than half the diameter is no pipe a code checks.
        QCOMPARE(Marks(s.session->MarksOfRow(4, 0)), QString("---n---"));
        QCOMPARE(s.session->MarksOfRow(4, 0).WhyOf(3),
                 std::string_view("The wall is not less than half the outside diameter"));
        DesignEntry entry = s.session->UserCases().Fields<CheckKind::Pressure>();
        entry.Text(DesignInput::Pressure) = "60";
        s.session->UserCases().SetFields<CheckKind::Pressure>(entry);
        QCOMPARE(Marks(s.session->MarksOfRow(1, 0)), QString("---bbbb"));
        QCOMPARE(s.session->MarksOfRow(1, 0).walls[4], 7.11f);
    }

    // The sheet's title block: read back from [Sheet], its bytes kept while nobody changes
    // it, and only a changed key written, on one line.
    void keptSheetTitle() {
        const QByteArray section = "[Sheet]\nProject=Old works\n; by hand\n";
        {
            Started s(kSettings + section);
            QCOMPARE(s.session->UserCases().SheetTitle().Text(SheetField::Project),
                     std::string("Old works"));
            s.session->SaveFrame(s.frame);
            QVERIFY(s.Settings().endsWith(section));
        }
        Started s(kSettings + section);
        TitleBlock title = s.session->UserCases().SheetTitle();
        title.Text(SheetField::Line) = "10\"-P-1\nA";
        title.Text(SheetField::CheckedBy) = "Zoë";
        s.session->UserCases().SetSheetTitle(title);
        s.session->SaveFrame(s.frame);
        QVERIFY2(s.Settings().endsWith("[Sheet]\nProject=Old works\nLine=10\"-P-1 A\n"
                                       "CheckedBy=Zoë\n; by hand\n"),
                 s.Settings().constData());
        Started again(s.Settings());
        QCOMPARE(again.session->UserCases().SheetTitle().Text(SheetField::Line),
                 std::string("10\"-P-1 A"));
        QCOMPARE(again.session->UserCases().SheetTitle().Text(SheetField::CheckedBy),
                 std::string("Zoë"));
    }

    // The sheet of the last calculation names where each input came from, and the data
    // file by its digest.
    void sheetOfTheLastCalculation() {
        Started s(kSettings + kCase + "[Sheet]\nProject=Works\n");
        s.session->SelectCell(4, 1, s.view);  // 6" Sch 40
        const CalculationSheet sheet = s.session->MakeSheet();
        const std::string text = sheet.Text();
        QVERIFY(text.starts_with("Calculation sheet. Project: Works; Line: ; Revision: \n"));
        const QString words = QString::fromStdString(text).simplified();
        QVERIFY2(words.contains("S Allowable stress S 137.9 MPa entered: 137.9 MPa"), text.c_str());
        QVERIFY(words.contains("E Quality factor E 1 default"));
        const std::string digest = Sha256Hex(Bytes(kData)).substr(0, 16);
        QVERIFY(text.find("FERROLIN.TXT, SHA-256 " + digest + "\n") != std::string::npos);
        QCOMPARE(sheet.pipeText, std::string("6\" Sch 40"));
    }

    // Every optional input of the three cases: emptied, it reads as its default and the
    // sheet gives the default's value as "default"; typed, it reads as typed and the sheet
    // says so. Never a zero for an emptied field.
    void emptiedFieldsAreTheirDefaults() {
        Started s(kSettings + kCase +
                  "BendingStress=100\nBendingStressUnit=MPa\nFlowRate=50\nFlowRateUnit=m3/h\n");
        s.session->SelectCell(4, 1, s.view);  // 6" Sch 40
        Cases& cases = s.session->UserCases();
        QVERIFY(cases.Read<CheckKind::Pressure>().design && cases.Read<CheckKind::Span>().load &&
                cases.Read<CheckKind::Flow>().flow);
        // The line of the sheet that names `name`, and what it says of it.
        const auto sheetLine = [&](std::string_view name) {
            for (const std::string& line : s.session->MakeSheet().lines) {
                if (line.find(" " + std::string(name) + " ") != std::string::npos) {
                    return QString::fromStdString(line).simplified();
                }
            }
            return QString("no line for ") + name.data();
        };
        const auto check = [&](std::string_view name, auto read, auto set, const char* typed) {
            const float byDefault = read();
            set("");
            QCOMPARE(read(), byDefault);
            QVERIFY2(sheetLine(name).endsWith(" default"), qPrintable(sheetLine(name)));
            set(typed);
            QVERIFY2(read() != byDefault, name.data());
            QVERIFY2(sheetLine(name).contains(QString(" entered: ") + typed),
                     qPrintable(sheetLine(name)));
            set("");
        };
        const std::pair<DesignInput, const char*> design[] = {
            {DesignInput::QualityFactor, "0.8"}, {DesignInput::WeldFactor, "0.9"},
            {DesignInput::YCoefficient, "0.5"},  {DesignInput::Allowance, "1"},
            {DesignInput::Tolerance, "10"},
        };
        for (const auto& [input, typed] : design) {
            QVERIFY(TakesDefaultWhenEmpty(input) && AppliesTo(input, DesignCode::B31_3));
            DesignEntry entry = cases.Fields<CheckKind::Pressure>();
            entry.Text(input) = DefaultText(input, DesignCode::B31_3, '.');  // the allowance is 3
            cases.SetFields<CheckKind::Pressure>(entry);
            check(
                InfoOf(input).name,
                [&] { return (*cases.Read<CheckKind::Pressure>().design).*InfoOf(input).field; },
                [&](const char* text) {
                    DesignEntry e = cases.Fields<CheckKind::Pressure>();
                    e.Text(input) = text;
                    cases.SetFields<CheckKind::Pressure>(e);
                },
                typed);
        }
        const std::pair<LoadInput, const char*> load[] = {
            {LoadInput::Contents, "900"},
            {LoadInput::Insulation, "50"},
            {LoadInput::InsulationDensity, "100"},
            {LoadInput::OtherLoad, "1"},
            {LoadInput::SectionAllowance, "1"},
            {LoadInput::Modulus, "200"},
            {LoadInput::Sag, "3"},
        };
        for (const auto& [input, typed] : load) {
            QVERIFY(TakesDefaultWhenEmpty(input));
            check(
                InfoOf(input).name,
                [&] {
                    LoadCase read = *cases.Read<CheckKind::Span>().load;
                    return FieldOf(read, input);
                },
                [&](const char* text) {
                    LoadEntry e = cases.Fields<CheckKind::Span>();
                    e.Text(input) = text;
                    cases.SetFields<CheckKind::Span>(e);
                },
                typed);
        }
        const std::pair<FlowInput, const char*> flow[] = {
            {FlowInput::Viscosity, "2"},
            {FlowInput::Roughness, "0.1"},
        };
        for (const auto& [input, typed] : flow) {
            QVERIFY(TakesDefaultWhenEmpty(input));
            check(
                InfoOf(input).name,
                [&] {
                    FlowCase read = *cases.Read<CheckKind::Flow>().flow;
                    return FieldOf(read, input);
                },
                [&](const char* text) {
                    FlowEntry e = cases.Fields<CheckKind::Flow>();
                    e.Text(input) = text;
                    cases.SetFields<CheckKind::Flow>(e);
                },
                typed);
        }
        // An emptied contents density is water for the flow too, not an empty pipe.
        LoadEntry emptied = cases.Fields<CheckKind::Span>();
        emptied.Text(LoadInput::Contents).clear();
        cases.SetFields<CheckKind::Span>(emptied);
        QCOMPARE(cases.Read<CheckKind::Flow>().flow->density, kDefaultWaterDensity);
    }
};

QTEST_APPLESS_MAIN(TestDesignSession)
#include "test_design_session.moc"
