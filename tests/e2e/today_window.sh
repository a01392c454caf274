#!/usr/bin/env bash
echo "today window: todo"
