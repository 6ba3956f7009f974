/*
 * Declares the two test classes that the calculator test executable runs in turn. Each private
 * slot is a Qt Test function. A slot ending in _data supplies the rows for the slot of the same
 * name without that suffix, and Qt Test runs that slot once per row.
 */
#pragma once

#include <QObject>

// The test classes of the calculator dialogs, run one after the other by one executable.
class FunCalTest : public QObject {
    Q_OBJECT

private slots:
    void captionsFollowTheMode_data();
    void captionsFollowTheMode();
    void listShowsTheExplicitKinds();
    void pickingALineFillsTheBoxes();
    void calculatesThroughTheButtons_data();
    void calculatesThroughTheButtons();
    void compileErrorSelectsTheCharacter_data();
    void compileErrorSelectsTheCharacter();
    void boxWithoutAValueIsRefused_data();
    void boxWithoutAValueIsRefused();
    void modeChangeClearsTheResults();
    void constantIsCopiedInBoxForm();
    void buttonIsDisabledWhileCalculating();
    void closingStopsACalculation();
    void codeTooBigForTheStackIsReported();
    void greekLetterGoesIntoTheLastBox();
};

// Covers the geometry dialog's four tabs: which Solve button is the default, solving from the
// typed boxes, and how a box that cannot be read is reported in the answer label instead of a
// message box.
class GeoLineTest : public QObject {
    Q_OBJECT

private slots:
    void defaultButtonFollowsTheTab_data();
    void defaultButtonFollowsTheTab();
    void solvesFromTheBoxes_data();
    void solvesFromTheBoxes();
    void faultClearsTheAngles();
    void unreadableBoxIsNamed_data();
    void unreadableBoxIsNamed();
};
