#pragma once

// The drawn list's test classes, run one after another by one executable.
int RunDrawnListTest(int argc, char** argv);
int RunDrawnListDriverTest(int argc, char** argv);
int RunDrawnListLayoutTest(int argc, char** argv);
int RunDrawnListAccessibleTest(int argc, char** argv);
